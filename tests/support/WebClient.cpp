#include "tests/support/WebClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/websocket.hpp>
#include <cctype>
#include <chrono>
#include <memory>

namespace ombi::webtest {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = boost::beast::websocket;
using Clock = std::chrono::steady_clock;

// A failed socket or connect gives the same empty string as a server that says nothing. The time
// limit starts only once the sending is over.
std::string RawExchange(int port, const std::string& bytes, int ms) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return "";
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  std::string got;
  if (connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
    // send may take only part of the bytes, so the loop goes on from where it stopped.
    // MSG_NOSIGNAL turns a connection the server has cut into an error instead of a SIGPIPE that
    // would end the test program. After a failed send the reading still takes place, so an early
    // answer is not lost.
    for (size_t done = 0; done < bytes.size();) {
      const ssize_t n = send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    // One fixed end for all reads: a server that trickles bytes cannot stretch the wait.
    const auto end = Clock::now() + std::chrono::milliseconds(ms);
    char buf[65536];
    for (;;) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
      if (left <= 0) break;
      pollfd p{fd, POLLIN, 0};
      if (poll(&p, 1, static_cast<int>(left)) <= 0) break;
      const ssize_t n = recv(fd, buf, sizeof buf, 0);
      if (n <= 0) break;
      got.append(buf, static_cast<size_t>(n));
    }
  }
  close(fd);
  return got;
}

// Without a complete header block the reply stays as built, with status 0 and nothing else filled
// in.
HttpReply ParseReply(const std::string& raw) {
  HttpReply r;
  const size_t end = raw.find("\r\n\r\n");
  if (raw.compare(0, 5, "HTTP/") != 0 || end == std::string::npos) return r;
  // In "HTTP/1.1 204 No Content" the number starts after the first space, and atoi stops at the
  // next one: 204.
  r.status = std::atoi(raw.c_str() + raw.find(' ') + 1);
  size_t at = raw.find("\r\n") + 2;
  while (at < end) {
    // Always found: the last header's line end is the first half of the blank line at end. With no
    // headers at all, at already lies past end and the loop is skipped.
    const size_t eol = raw.find("\r\n", at);
    const std::string line = raw.substr(at, eol - at);
    const size_t colon = line.find(':');
    if (colon != std::string::npos) {
      std::string name = line.substr(0, colon);
      for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      size_t v = colon + 1;
      while (v < line.size() && line[v] == ' ') ++v;
      // A header sent twice keeps its last value.
      r.headers[name] = line.substr(v);
    }
    at = eol + 2;
  }
  // The body is kept as it came; a chunked one would still hold its chunk sizes.
  r.body = raw.substr(end + 4);
  return r;
}

HttpReply Request(int port, const std::string& method, const std::string& target,
                  const std::string& body, const std::string& cookie, int ms) {
  std::string req = method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
                    "\r\nConnection: close\r\n";
  if (!cookie.empty()) req += "Cookie: " + cookie + "\r\n";
  // An empty POST still states a length of 0, so the server need not guess whether a body follows.
  if (method == "POST") req += "Content-Length: " + std::to_string(body.size()) + "\r\n";
  req += "\r\n" + body;
  return ParseReply(RawExchange(port, req, ms));
}

// Handlers hold this pointer, so Impl lives on the heap at a fixed address. ioc is declared before
// ws because the stream is built on it and must be destroyed first.
struct WsClient::Impl {
  asio::io_context ioc;
  websocket::stream<beast::tcp_stream> ws{ioc};
  beast::flat_buffer in;
  vt::VtScreen screen;
  std::vector<std::string> words;
  std::string bytes;  // every binary message, run together
  bool open = false, closed = false, reading = false;
  size_t received = 0;

  // At most one read is pending, as Beast requires; reading tells Close and Drop whether its
  // handler has still to run.
  void Read() {
    reading = true;
    ws.async_read(in, [this](const beast::error_code& ec, size_t) {
      reading = false;
      if (ec) {
        closed = true;
        open = false;
        return;
      }
      const std::string msg = beast::buffers_to_string(in.data());
      // Without this the next message would be appended to this one in the buffer.
      in.consume(in.size());
      if (ws.got_text()) {
        words.push_back(msg);
      } else {
        received += msg.size();
        bytes += msg;
        screen.Feed(msg);
      }
      Read();
    });
  }

  // Runs the loop until done() or the time is up.
  bool RunUntil(const std::function<bool()>& done, int ms) {
    const auto end = Clock::now() + std::chrono::milliseconds(ms);
    // done is asked before any work, so a condition that already holds returns without taking in
    // new messages.
    while (!done()) {
      const auto left = end - Clock::now();
      if (left <= Clock::duration::zero()) return done();
      // An io_context that ran out of work stays stopped, and would run no later handler without a
      // restart.
      if (ioc.stopped()) ioc.restart();
      // At most one handler per turn, so done is asked again after each.
      ioc.run_one_for(left);
    }
    return true;
  }

  void Write(bool text, const std::string& data) {
    if (!open) return;
    // The flag and the bytes are shared with the handler: if the wait gives up first, a late
    // completion still finds both alive.
    auto done = std::make_shared<bool>(false);
    auto bytes = std::make_shared<std::string>(data);
    ws.text(text);
    ws.async_write(asio::buffer(*bytes),
                   [done, bytes](const beast::error_code&, size_t) { *done = true; });
    RunUntil([done] { return *done; }, 5000);
  }
};

WsClient::WsClient() : impl_(std::make_unique<Impl>()) {}

WsClient::~WsClient() { Drop(); }

bool WsClient::Connect(int port, const std::string& target, const std::string& cookie,
                       int* status) {
  Impl& s = *impl_;
  if (status) *status = 0;
  auto done = std::make_shared<bool>(false);
  auto result = std::make_shared<beast::error_code>();
  auto res = std::make_shared<websocket::response_type>();
  const asio::ip::tcp::endpoint ep(asio::ip::make_address("127.0.0.1"),
                                   static_cast<unsigned short>(port));
  s.ws.set_option(websocket::stream_base::decorator([cookie](websocket::request_type& req) {
    if (!cookie.empty()) req.set(beast::http::field::cookie, cookie);
  }));
  // One limit for the TCP connect and the handshake together. It is shorter than the 12 seconds
  // waited below, so the stream gives up before the wait does.
  beast::get_lowest_layer(s.ws).expires_after(std::chrono::seconds(10));
  const std::string host = "127.0.0.1:" + std::to_string(port);
  beast::get_lowest_layer(s.ws).async_connect(
      ep, [&s, done, result, res, host, target](const beast::error_code& ec) {
        if (ec) {
          *result = ec;
          *done = true;
          return;
        }
        s.ws.async_handshake(*res, host, target, [done, result, res](const beast::error_code& e) {
          *result = e;
          *done = true;
        });
      });
  s.RunUntil([done] { return *done; }, 12000);
  if (!*done || *result) {
    if (status) *status = res->result_int();
    beast::error_code ignored;
    // Closing makes a connect or handshake still under way fail, and the run after it lets that
    // handler finish.
    beast::get_lowest_layer(s.ws).socket().close(ignored);
    s.RunUntil([done] { return *done; }, 2000);
    return false;
  }
  // The ten-second limit would otherwise cut an open but quiet WebSocket.
  beast::get_lowest_layer(s.ws).expires_never();
  if (status) *status = res->result_int();
  s.open = true;
  s.Read();
  return true;
}

void WsClient::SendKeys(const std::string& bytes) { impl_->Write(false, bytes); }

void WsClient::SendText(const std::string& text) { impl_->Write(true, text); }

bool WsClient::WaitFor(const std::function<bool()>& pred, int ms) {
  // A closed connection ends the wait early, since nothing more can arrive; pred is then asked
  // once more and decides the result. It is called many times, so it should only look.
  return impl_->RunUntil([&] { return pred() || impl_->closed; }, ms) && pred();
}

bool WsClient::WaitForText(const std::string& text, int ms) {
  return WaitFor([&] { return impl_->screen.Shows(text); }, ms);
}

bool WsClient::WaitClosed(int ms) {
  return impl_->RunUntil([this] { return impl_->closed; }, ms);
}

void WsClient::Close() {
  Impl& s = *impl_;
  if (!s.open) return;
  auto done = std::make_shared<bool>(false);
  s.ws.async_close(websocket::close_code::normal,
                   [done](const beast::error_code&) { *done = true; });
  // The close and the pending read both have to finish, for the read handler still refers to Impl.
  s.RunUntil([&] { return *done && !s.reading; }, 5000);
  s.open = false;
}

// Closing the socket makes the pending read fail, and its handler then sets closed. Calling it
// again, as the destructor may, does no harm.
void WsClient::Drop() {
  Impl& s = *impl_;
  beast::error_code ignored;
  auto& sock = beast::get_lowest_layer(s.ws).socket();
  if (sock.is_open()) sock.close(ignored);
  s.open = false;
  s.RunUntil([&s] { return !s.reading; }, 1000);
}

// These references show live state: later waits change what they refer to.
const vt::VtScreen& WsClient::Screen() const { return impl_->screen; }
const std::vector<std::string>& WsClient::Words() const { return impl_->words; }
bool WsClient::Closed() const { return impl_->closed; }
size_t WsClient::BytesReceived() const { return impl_->received; }
const std::string& WsClient::Bytes() const { return impl_->bytes; }

}  // namespace ombi::webtest
