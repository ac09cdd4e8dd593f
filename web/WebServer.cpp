/*
 * Runs the listening socket, the periodic upkeep and the shutdown on one event loop. Open must
 * succeed before Run: it fills in the context's classroom and password and binds the acceptor that
 * Run's accept chain uses. An accepted connection is either refused on the spot or handed to an
 * HttpSession, and then the next accept is started. A termination signal sets ctx.stopping, which
 * ends the accept and tick chains; WaitPrograms then polls until no program is left and stops the
 * loop, which lets Run return.
 */
#include "web/WebServer.h"

#include <sys/resource.h>
#include <unistd.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <filesystem>

#include "web/HttpSession.h"
#include "web/Routes.h"
#include "web/TerminalSession.h"
#include "web/WebContext.h"

namespace ombi::web {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

namespace {

constexpr auto kStopWait = std::chrono::seconds(10);
constexpr auto kTick = std::chrono::minutes(1);
// A refusal before any request is read, in words a browser shows as they
// are; it fits the socket's buffer at once.
void Refuse(tcp::socket& socket, std::string_view status, std::string_view text) {
  std::string reply = "HTTP/1.1 ";
  reply += status;
  reply += "\r\nContent-Type: text/plain; charset=utf-8\r\nRetry-After: 10\r\nContent-Length: ";
  reply += std::to_string(text.size());
  reply += "\r\nConnection: close\r\n\r\n";
  reply += text;
  boost::system::error_code ignored;
  // Non-blocking, so that a client that does not read cannot hold up the event loop; errors do not
  // matter, as the socket is closed next.
  socket.non_blocking(true, ignored);
  socket.send(asio::buffer(reply), 0, ignored);
  socket.close(ignored);
}

std::string PeerOf(const tcp::socket& socket) {
  boost::system::error_code ec;
  const auto ep = socket.remote_endpoint(ec);
  // A client that has already gone has no remote address; such connections are all counted under
  // "-".
  return ec ? "-" : ep.address().to_string();
}

// Every session holds a socket and a terminal: the soft limit on open files
// goes up to the hard one.
void RaiseFileLimit() {
  rlimit r{};
  if (getrlimit(RLIMIT_NOFILE, &r) == 0 && r.rlim_cur < r.rlim_max) {
    r.rlim_cur = r.rlim_max;
    setrlimit(RLIMIT_NOFILE, &r);
  }
}

}  // namespace

struct WebServer::Impl {
  Impl(WebOptions opt, std::string dir)
      : ctx(ioc, std::move(opt)),
        acceptor(ioc),
        signals(ioc, SIGTERM, SIGINT),
        stopTimer(ioc),
        tick(ioc) {
    ctx.programDir = std::move(dir);
  }

  void Accept() {
    acceptor.async_accept([this](const boost::system::error_code& ec, tcp::socket socket) {
      // Closing the acceptor in Stop completes the pending accept with operation_aborted; the
      // stopping flag also catches an accept that had succeeded just before.
      if (ec == asio::error::operation_aborted || ctx.stopping) return;
      if (ec) {
        // Out of descriptors or the like: try again a little later.
        retry = std::make_unique<asio::steady_timer>(ioc, std::chrono::milliseconds(100));
        // The accept chain goes on from the timer, not from here, so at most one accept is
        // pending; retrying at once would spin while descriptors are short.
        retry->async_wait([this](const boost::system::error_code& e) {
          if (!e) Accept();
        });
        return;
      }
      const std::string peer = PeerOf(socket);
      if (*ctx.pageConnections >= ctx.opt.maxConnections) {
        Refuse(socket, "503 Service Unavailable",
               "Le serveur est complet : réessayez dans un moment.\n");
      } else if (!ctx.addresses->OpenConnection(peer, std::chrono::steady_clock::now())) {
        Refuse(socket, "429 Too Many Requests",
               "Trop de connexions depuis cette adresse : réessayez dans un moment.\n");
      } else {
        auto hold =
            std::make_unique<AddressHold>(ctx.addresses, peer, AddressHold::Kind::Connection);
        std::make_shared<HttpSession>(ctx, std::move(socket), peer, std::move(hold))->Start();
      }
      Accept();
    });
  }

  // Once a minute: the password tries' summary, and the addresses that hold
  // nothing forgotten.
  void Tick() {
    tick.expires_after(kTick);
    tick.async_wait([this](const boost::system::error_code& ec) {
      if (ec || ctx.stopping) return;
      ctx.LogLoginTries();
      ctx.addresses->Sweep(std::chrono::steady_clock::now());
      Tick();
    });
  }

  void Stop() {
    // Set before anything is closed, as handlers already queued look at it and must not start new
    // work.
    ctx.stopping = true;
    tick.cancel();
    ctx.LogLoginTries();
    boost::system::error_code ignored;
    acceptor.close(ignored);
    for (auto& w : ctx.live)
      if (auto s = w.lock()) s->Stop();
    stopStarted = std::chrono::steady_clock::now();
    WaitPrograms();
  }

  // The programs write their results and end; those that do not are killed.
  void WaitPrograms() {
    if (ctx.reaper.Count() == 0) {
      // A moment for the pages' last messages, then the end.
      stopTimer.expires_after(std::chrono::milliseconds(200));
      // stop() is needed because run() would otherwise go on while any connection or timer is
      // still waiting.
      stopTimer.async_wait([this](const boost::system::error_code&) { ioc.stop(); });
      return;
    }
    // After ten seconds the kill is repeated on each 50 ms pass until the reaper's count is zero.
    if (std::chrono::steady_clock::now() - stopStarted > kStopWait) ctx.reaper.KillAll();
    stopTimer.expires_after(std::chrono::milliseconds(50));
    stopTimer.async_wait([this](const boost::system::error_code&) { WaitPrograms(); });
  }

  // Declared first and so destroyed last: the context, acceptor, signals and timers below all
  // refer to it.
  asio::io_context ioc{1};
  WebContext ctx;
  tcp::acceptor acceptor;
  asio::signal_set signals;
  asio::steady_timer stopTimer;
  asio::steady_timer tick;
  std::unique_ptr<asio::steady_timer> retry;
  std::chrono::steady_clock::time_point stopStarted;
  int boundPort = 0;
};

WebServer::WebServer(WebOptions opt, std::string programDir)
    : impl_(std::make_unique<Impl>(std::move(opt), std::move(programDir))) {}

WebServer::~WebServer() = default;

bool WebServer::Open(std::string& error) {
  WebContext& ctx = impl_->ctx;
  std::error_code fec;
  const auto room = std::filesystem::canonical(ctx.opt.classroom, fec);
  if (fec || !std::filesystem::is_directory(room)) {
    error = "no classroom directory " + ctx.opt.classroom;
    return false;
  }
  ctx.classroom = room.string();
  if (!ctx.opt.passwordFile.empty() && !ReadPasswordFile(ctx.opt.passwordFile, ctx.password, error))
    return false;
  for (const char* p : {"ombi", "ombitut", "ombiedit"}) {
    const std::string path = ctx.programDir + "/" + p;
    if (access(path.c_str(), X_OK) != 0) {
      error = "no program " + path;
      return false;
    }
  }
  RaiseFileLimit();
  boost::system::error_code ec;
  const auto address = asio::ip::make_address(ctx.opt.address, ec);
  if (ec) {
    error = "bad address " + ctx.opt.address;
    return false;
  }
  const tcp::endpoint ep(address, static_cast<unsigned short>(ctx.opt.port));
  auto& a = impl_->acceptor;
  a.open(ep.protocol(), ec);
  // Lets a restarted server bind while old connections on the port are still in TIME_WAIT. Each
  // step runs only if the one before it succeeded, so ec keeps the first error.
  if (!ec) a.set_option(asio::socket_base::reuse_address(true), ec);
  if (!ec) a.bind(ep, ec);
  if (!ec) a.listen(asio::socket_base::max_listen_connections, ec);
  if (ec) {
    error = "cannot listen on " + ctx.opt.address + ":" + std::to_string(ctx.opt.port) + ": " +
            ec.message();
    return false;
  }
  // With port 0 the system picks the port, so the real one is read back for Url.
  impl_->boundPort = a.local_endpoint().port();
  return true;
}

std::string WebServer::Url() const {
  const std::string& a = impl_->ctx.opt.address;
  const std::string host = a.find(':') != std::string::npos ? "[" + a + "]" : a;
  return "http://" + host + ":" + std::to_string(impl_->boundPort) + "/";
}

bool WebServer::TeacherPagesOn() const { return !impl_->ctx.password.empty(); }

const std::string& WebServer::Classroom() const { return impl_->ctx.classroom; }

int WebServer::Run() {
  Impl& s = *impl_;
  // Waited for once: a second signal during the stop is caught by the set but starts nothing.
  s.signals.async_wait([&s](const boost::system::error_code& ec, int) {
    if (!ec) s.Stop();
  });
  s.Accept();
  s.Tick();
  s.ioc.run();
  return 0;
}

}  // namespace ombi::web
