#include "web/TerminalSession.h"

#include <signal.h>
#include <unistd.h>

#include <boost/asio/write.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/websocket/rfc6455.hpp>
#include <boost/beast/websocket/stream_base.hpp>

#include "shared/platform/Cp850.h"
#include "web/ControlMessage.h"
#include "web/PtyProcess.h"
#include "web/SpeechMessages.h"

namespace ombi::web {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = boost::beast::websocket;

namespace {

constexpr size_t kMaxMessage = 4096;     // one message from the page
constexpr size_t kMaxBacklog = 1 << 16;  // input the program has not read yet
constexpr auto kKillAfter = std::chrono::seconds(10);
constexpr auto kDrainWait = std::chrono::seconds(1);
constexpr auto kCloseWait = std::chrono::seconds(10);

}  // namespace

TerminalSession::TerminalSession(WebContext& ctx, beast::tcp_stream&& stream,
                                 const ProgramRoute& route, std::string peer)
    : ctx_(ctx),
      ws_(std::move(stream)),
      pty_(ctx.ioc),
      route_(route),
      peer_(std::move(peer)),
      started_(Clock::now()),
      budget_(ctx.opt.inputBytesPerSecond, Clock::now()),
      idle_(ctx.ioc),
      inputWait_(ctx.ioc),
      killTimer_(ctx.ioc),
      drainTimer_(ctx.ioc),
      closeTimer_(ctx.ioc) {}

void TerminalSession::Start(Request req) {
  beast::get_lowest_layer(ws_).expires_never();
  websocket::stream_base::timeout t{};
  t.handshake_timeout = std::chrono::seconds(10);
  // A page that vanished (a tablet put to sleep, a cable pulled) stops
  // answering the pings and its session ends like a closed one.
  t.idle_timeout = std::chrono::seconds(60);
  t.keep_alive_pings = true;
  ws_.set_option(t);
  ws_.read_message_max(kMaxMessage);
  voice_ = VoiceAsked(req.target());
  ws_.async_accept(req, [self = shared_from_this()](const error_code& ec) { self->Accepted(ec); });
}

void TerminalSession::Accepted(const error_code& ec) {
  if (ec) {
    ctx_.Log(peer_, "GET", route_.path, 400, "handshake failed");
    return;
  }
  pageOpen_ = true;
  ReadPage();
  if (ctx_.stopping) {
    Send(true, "shutdown");
    ClosePage(websocket::close_code::going_away, "shutdown");
    return;
  }
  if (*ctx_.sessions >= ctx_.opt.maxConnections) {
    ctx_.Log(peer_, "GET", route_.path, 101, "full: no program started");
    Send(true, "full");
    ClosePage(websocket::close_code::try_again_later, "full");
    return;
  }
  StartProgram();
}

void TerminalSession::StartProgram() {
  ProgramLaunch launch;
  launch.path = ctx_.programDir + "/" + std::string(route_.program);
  launch.argv = {std::string(route_.program)};
  launch.env = {"TERM=xterm-256color", "COLORTERM=truecolor", "LANG=C.UTF-8", "PATH=/usr/bin:/bin",
                "HOME=" + ctx_.classroom};
  launch.dir = ctx_.classroom;
  if (voice_) {
    launch.argv.push_back("V");
    launch.env.push_back(std::string(kPageSpeechVariable) + "=1");
  }
  PtyChild child;
  std::string error;
  if (!StartOnPty(launch, child, error)) {
    ctx_.Log(peer_, "GET", route_.path, 101, error);
    Send(true, "error");
    ClosePage(websocket::close_code::internal_error, "error");
    return;
  }
  pid_ = child.pid;
  running_ = true;
  counted_.emplace(ctx_.sessions);
  pty_.assign(child.master);
  ptyOpen_ = true;
  ctx_.reaper.Watch(pid_, [self = shared_from_this()](int status) { self->ProgramEnded(status); });
  std::erase_if(ctx_.live, [](const auto& w) { return w.expired(); });
  ctx_.live.push_back(weak_from_this());
  ctx_.Log(peer_, "GET", route_.path, 101,
           std::string(route_.program) + " pid " + std::to_string(pid_) + " started");
  ReadProgram();
  ArmIdle();
}

// ---- from the page to the program

void TerminalSession::ReadPage() {
  ws_.async_read(in_,
                 [self = shared_from_this()](const error_code& ec, size_t) { self->PageRead(ec); });
}

void TerminalSession::PageRead(const error_code& ec) {
  if (ec) {
    // Closed, broken or gone quiet: the program's terminal closes with it.
    if (running_ && !hungUp_)
      ctx_.Log(
          peer_, "-", route_.path, 0,
          std::string(route_.program) + " pid " + std::to_string(pid_) + " page closed: hung up");
    pageOpen_ = false;
    toPage_.clear();
    HangUp();
    idle_.cancel();
    inputWait_.cancel();
    closeTimer_.cancel();
    return;
  }
  const size_t n = in_.size();
  std::string msg = beast::buffers_to_string(in_.data());
  in_.consume(n);
  if (ws_.got_text()) {
    const ControlMessage m = ParseControlMessage(msg);
    if (m.kind == ControlMessage::Kind::Resize && ptyOpen_)
      SetPtySize(pty_.native_handle(), m.cols, m.rows);
    if (m.kind == ControlMessage::Kind::Audio && voice_ && !synth_) {
      synth_ = Synthesiser::Open(Synthesiser::Output::Samples);
      pageWantsAudio_ = synth_ != nullptr;
    }
  } else if (ptyOpen_) {
    toProgram_ += msg;
    WriteProgram();
    ArmIdle();
  }
  ReadAgain(budget_.Take(static_cast<long>(n), Clock::now()));
}

void TerminalSession::ReadAgain(std::chrono::milliseconds wait) {
  if (wait.count() > 0) {
    inputWaiting_ = true;
    inputWait_.expires_after(wait);
    inputWait_.async_wait([self = shared_from_this()](const error_code& ec) {
      self->inputWaiting_ = false;
      if (!ec) self->ReadAgain(std::chrono::milliseconds(0));
    });
    return;
  }
  if (!pageOpen_) return;
  if (Backlog() >= kMaxBacklog) {
    readPaused_ = true;
    return;
  }
  ReadPage();
}

void TerminalSession::WriteProgram() {
  if (writingProgram_ || toProgram_.empty() || !ptyOpen_) return;
  writingProgram_ = true;
  writingToProgram_.swap(toProgram_);
  asio::async_write(pty_, asio::buffer(writingToProgram_),
                    [self = shared_from_this()](const error_code& ec, size_t) {
                      self->writingProgram_ = false;
                      self->writingToProgram_.clear();
                      if (ec) return;  // the terminal is gone: the read side sees it too
                      self->WriteProgram();
                      if (self->readPaused_ && self->Backlog() < kMaxBacklog) {
                        self->readPaused_ = false;
                        if (!self->inputWaiting_) self->ReadAgain(std::chrono::milliseconds(0));
                      }
                    });
}

// ---- from the program to the page

void TerminalSession::ReadProgram() {
  if (!ptyOpen_ || readingProgram_) return;
  readingProgram_ = true;
  pty_.async_read_some(
      asio::buffer(out_),
      [self = shared_from_this()](const error_code& ec, size_t n) { self->ProgramRead(ec, n); });
}

void TerminalSession::ProgramRead(const error_code& ec, size_t n) {
  readingProgram_ = false;
  if (ec) {
    // The terminal's last holder has closed it: the program has ended (or
    // its terminal was closed here).
    if (ptyOpen_) {
      error_code ignored;
      pty_.close(ignored);
      ptyOpen_ = false;
    }
    if (!running_) Finish();
    return;
  }
  // The program's requests for speech are taken out of the stream and go
  // as words (or sounds); the rest is the screen.
  std::string screen;
  std::vector<SpeechRequest> said;
  speech_.Feed(std::string_view(out_.data(), n), screen, said);
  bool sent = false;
  for (const SpeechRequest& r : said) {
    if (!voice_) continue;
    if (pageWantsAudio_ && !r.hush)
      Send(true, AudioMessage(synth_->Synthesise(Cp(r.text), r.pace)));
    else
      Send(true, SpeechMessage(r));
    sent = true;
  }
  // The next read waits until the page has taken this output, so a slow
  // page slows the program instead of filling the server's memory.
  if (!screen.empty()) {
    Send(false, std::move(screen));
    sent = true;
  }
  if (!sent || !pageOpen_) ReadProgram();
}

void TerminalSession::Send(bool text, std::string data) {
  if (!pageOpen_ || closeAsked_) return;
  toPage_.push_back({text, std::move(data)});
  WritePage();
}

void TerminalSession::WritePage() {
  if (writingPage_ || !pageOpen_) return;
  if (toPage_.empty()) {
    if (closeAsked_) {
      writingPage_ = true;
      ws_.async_close(closeReason_, [self = shared_from_this()](const error_code&) {
        self->writingPage_ = false;
        self->pageOpen_ = false;
        self->closeTimer_.cancel();
      });
    } else {
      ReadProgram();
    }
    return;
  }
  writingPage_ = true;
  ws_.text(toPage_.front().text);
  ws_.async_write(asio::buffer(toPage_.front().data),
                  [self = shared_from_this()](const error_code& ec, size_t) {
                    self->writingPage_ = false;
                    if (!self->toPage_.empty()) self->toPage_.pop_front();
                    if (ec) {
                      self->pageOpen_ = false;
                      self->toPage_.clear();
                      self->HangUp();
                      return;
                    }
                    self->WritePage();
                  });
}

void TerminalSession::ClosePage(websocket::close_code code, const char* reason) {
  if (!pageOpen_ || closeAsked_) return;
  closeAsked_ = true;
  closeReason_ = websocket::close_reason(code, reason);
  WritePage();
  // A page that takes nothing more (its last message stuck on the way) is
  // cut off after a while, so the session does not linger.
  closeTimer_.expires_after(kCloseWait);
  closeTimer_.async_wait([self = shared_from_this()](const error_code& ec) {
    if (ec || !self->pageOpen_) return;
    error_code ignored;
    beast::get_lowest_layer(self->ws_).socket().close(ignored);
  });
}

// ---- the program's life

void TerminalSession::HangUp() {
  if (ptyOpen_) {
    // Closing the last descriptor of the master side hangs the terminal up:
    // the kernel sends SIGHUP to the program, which writes its results.
    error_code ignored;
    pty_.close(ignored);
    ptyOpen_ = false;
  }
  if (running_ && !hungUp_) {
    hungUp_ = true;
    killTimer_.expires_after(kKillAfter);
    killTimer_.async_wait([self = shared_from_this()](const error_code& ec) {
      if (!ec && self->running_) kill(self->pid_, SIGKILL);
    });
  }
}

void TerminalSession::ProgramEnded(int status) {
  running_ = false;
  exitStatus_ = status;
  killTimer_.cancel();
  counted_.reset();
  const auto secs =
      std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - started_).count();
  ctx_.Log(peer_, "-", route_.path, 0,
           std::string(route_.program) + " pid " + std::to_string(pid_) + " ended, exit " +
               std::to_string(ExitCodeOf(status)) + " after " + std::to_string(secs) + " s");
  if (!ptyOpen_) {
    Finish();
    return;
  }
  // Its last output may still be on the way; the terminal's end is awaited
  // a little, in case something else keeps it open.
  drainTimer_.expires_after(kDrainWait);
  drainTimer_.async_wait([self = shared_from_this()](const error_code& ec) {
    if (ec || !self->ptyOpen_) return;
    error_code ignored;
    self->pty_.close(ignored);
    self->ptyOpen_ = false;
    self->Finish();
  });
}

void TerminalSession::Finish() {
  if (finished_) return;
  finished_ = true;
  drainTimer_.cancel();
  idle_.cancel();
  Send(true, "exit " + std::to_string(ExitCodeOf(exitStatus_)));
  ClosePage(websocket::close_code::normal, "exit");
}

void TerminalSession::ArmIdle() {
  idle_.expires_after(std::chrono::seconds(ctx_.opt.idleSeconds));
  idle_.async_wait([self = shared_from_this()](const error_code& ec) {
    if (ec || !self->running_) return;
    self->ctx_.Log(self->peer_, "-", self->route_.path, 0,
                   std::string(self->route_.program) + " pid " + std::to_string(self->pid_) +
                       " idle: hung up");
    self->Send(true, "idle");
    self->ClosePage(websocket::close_code::normal, "idle");
    self->HangUp();
  });
}

void TerminalSession::Stop() {
  Send(true, "shutdown");
  ClosePage(websocket::close_code::going_away, "shutdown");
  HangUp();
}

}  // namespace ombi::web
