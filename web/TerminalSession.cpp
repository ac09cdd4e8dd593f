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
// The time a program has between the hang-up and SIGKILL to write its results.
constexpr auto kKillAfter = std::chrono::seconds(10);
constexpr auto kDrainWait = std::chrono::seconds(1);
constexpr auto kCloseWait = std::chrono::seconds(10);

}  // namespace

TerminalSession::TerminalSession(WebContext& ctx, beast::tcp_stream&& stream,
                                 const ProgramRoute& route, std::string peer,
                                 std::unique_ptr<AddressHold> hold)
    : ctx_(ctx),
      ws_(std::move(stream)),
      pty_(ctx.ioc),
      route_(route),
      peer_(std::move(peer)),
      started_(Clock::now()),
      budget_(ctx.opt.inputBytesPerSecond, Clock::now()),
      hold_(std::move(hold)),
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
    page_ = Page::Closed;
    ctx_.Log(peer_, "GET", route_.path, 400, "handshake failed");
    return;
  }
  page_ = Page::Idle;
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
  const AddressLimits::Start start = ctx_.addresses->StartSession(peer_, Clock::now());
  if (start != AddressLimits::Start::Allowed) {
    ctx_.Log(peer_, "GET", route_.path, 101,
             start == AddressLimits::Start::TooMany
                 ? "busy: this address runs its limit of programs, no program started"
                 : "busy: this address starts programs too fast, no program started");
    Send(true, "busy");
    ClosePage(websocket::close_code::try_again_later, "busy");
    return;
  }
  hold_ = std::make_unique<AddressHold>(ctx_.addresses, peer_, AddressHold::Kind::Session);
  StartProgram();
}

void TerminalSession::StartProgram() {
  ProgramLaunch launch;
  launch.path = ctx_.programDir + "/" + std::string(route_.program);
  launch.argv = {std::string(route_.program)};
  launch.env = {"TERM=xterm-256color", "LANG=C.UTF-8", "PATH=/usr/bin:/bin",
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
    hold_.reset();
    Send(true, "error");
    ClosePage(websocket::close_code::internal_error, "error");
    return;
  }
  pid_ = child.pid;
  program_ = Program::Running;
  counted_.emplace(ctx_.sessions);
  pty_.assign(child.master);
  // Reads and writes that find the terminal empty or full say so at once:
  // nothing here may block the server.
  error_code ignored;
  pty_.non_blocking(true, ignored);
  ctx_.reaper.Watch(pid_, [self = shared_from_this()](int status) { self->ProgramEnded(status); });
  std::erase_if(ctx_.live, [](const auto& w) { return w.expired(); });
  ctx_.live.push_back(weak_from_this());
  ctx_.Log(peer_, "GET", route_.path, 101,
           std::string(route_.program) + " pid " + std::to_string(pid_) + " started");
  ReadProgram();
  lastInput_ = Clock::now();
  ArmIdle(IdleDeadline());
}

// ---- from the page to the program

void TerminalSession::ReadPage() {
  ws_.async_read(in_,
                 [self = shared_from_this()](const error_code& ec, size_t) { self->PageRead(ec); });
}

void TerminalSession::PageRead(const error_code& ec) {
  if (ec) {
    // Closed, broken or gone quiet: the program's terminal closes with it.
    if (program_ == Program::Running || program_ == Program::TerminalGone)
      ctx_.Log(
          peer_, "-", route_.path, 0,
          std::string(route_.program) + " pid " + std::to_string(pid_) + " page closed: hung up");
    // The message on its way stays until its write ends.
    const bool onItsWay = page_ == Page::Writing || page_ == Page::Closing;
    toPage_.erase(toPage_.begin() + (onItsWay && !toPage_.empty() ? 1 : 0), toPage_.end());
    page_ = Page::Closed;
    HangUp();
    idle_.cancel();
    inputWait_.cancel();
    closeTimer_.cancel();
    return;
  }
  const auto now = Clock::now();
  const size_t n = in_.size();
  std::string msg = beast::buffers_to_string(in_.data());
  in_.consume(n);
  if (ws_.got_text()) {
    const ControlMessage m = ParseControlMessage(msg);
    if (m.kind == ControlMessage::Kind::Resize && PtyOpen())
      SetPtySize(pty_.native_handle(), m.cols, m.rows);
    if (m.kind == ControlMessage::Kind::Audio && voice_ && !synth_) {
      synth_ = Synthesiser::Open(Synthesiser::Output::Samples);
      pageWantsAudio_ = synth_ != nullptr;
    }
  } else if (PtyOpen()) {
    toProgram_ += msg;
    WriteProgram();
    lastInput_ = now;
  }
  ReadAgain(budget_.Take(static_cast<long>(n), now));
}

void TerminalSession::ReadAgain(std::chrono::milliseconds wait) {
  if (wait.count() > 0) {
    inputWait_.expires_after(wait);
    inputWait_.async_wait([self = shared_from_this()](const error_code& ec) {
      if (!ec) self->ReadAgain(std::chrono::milliseconds(0));
    });
    return;
  }
  if (!PageOpen()) return;
  if (Backlog() >= kMaxBacklog) {
    readPaused_ = true;
    return;
  }
  ReadPage();
}

void TerminalSession::WriteProgram() {
  // What is being written is never empty: one write at a time.
  if (!writingToProgram_.empty() || toProgram_.empty() || !PtyOpen()) return;
  // Written at once while the terminal has room; the rest waits for it.
  error_code ec;
  const size_t done = pty_.write_some(asio::buffer(toProgram_), ec);
  if (ec && ec != asio::error::would_block) {
    toProgram_.clear();  // the terminal is gone: the read side sees it too
    return;
  }
  toProgram_.erase(0, done);
  if (toProgram_.empty()) return;
  writingToProgram_.swap(toProgram_);
  asio::async_write(pty_, asio::buffer(writingToProgram_),
                    [self = shared_from_this()](const error_code& ec, size_t) {
                      self->writingToProgram_.clear();
                      if (ec) return;  // the terminal is gone: the read side sees it too
                      self->WriteProgram();
                      // Paused, the page's input has no read and no wait pending.
                      if (self->readPaused_ && self->Backlog() < kMaxBacklog) {
                        self->readPaused_ = false;
                        self->ReadAgain(std::chrono::milliseconds(0));
                      }
                    });
}

// ---- from the program to the page

// One read at a time: the next is started only when the last has ended,
// at once or once the page has taken its output. It waits for the terminal
// to hold output instead of trying a read on the chance that it does.
void TerminalSession::ReadProgram() {
  if (!PtyOpen()) return;
  pty_.async_wait(asio::posix::stream_descriptor::wait_read,
                  [self = shared_from_this()](const error_code& ec) {
                    if (!ec && self->PtyOpen()) self->ReadProgramOnce();
                  });
}

void TerminalSession::ReadProgramOnce() {
  error_code ec;
  const size_t n = pty_.read_some(asio::buffer(out_), ec);
  if (ec == asio::error::would_block) {
    ReadProgram();  // readable, yet taken before this read: rare
    return;
  }
  ProgramRead(ec, n);
}

void TerminalSession::ProgramRead(const error_code& ec, size_t n) {
  if (ec) {
    // The terminal's last holder has closed it: the program has ended (or
    // its terminal was closed here).
    if (program_ == Program::Running) {
      ClosePty();
      program_ = Program::TerminalGone;
    } else if (program_ == Program::Draining) {
      ClosePty();
      program_ = Program::Ended;
    }
    if (!Running()) Finish();
    return;
  }
  if (!PageOpen()) {
    ReadProgram();
    return;
  }
  // The program's requests for speech are taken out of the stream and go
  // as words (or sounds); the rest is the screen.
  std::string screen;
  std::vector<SpeechRequest> said;
  speech_.Feed(std::string_view(out_.data(), n), screen, said);
  for (const SpeechRequest& r : said) {
    if (!voice_) continue;
    if (pageWantsAudio_ && !r.hush)
      Send(true, AudioMessage(synth_->Synthesise(Cp(r.text), r.pace)), false);
    else
      Send(true, SpeechMessage(r), false);
  }
  // The next read waits until the page has taken this output, so a slow
  // page slows the program instead of filling the server's memory.
  if (screen.empty())
    ReadProgram();
  else
    Send(false, std::move(screen), true);
}

void TerminalSession::Send(bool text, std::string data, bool resumesProgram) {
  if (page_ != Page::Idle && page_ != Page::Writing) return;
  toPage_.push_back({text, std::move(data), resumesProgram});
  if (page_ == Page::Idle) WritePage();
}

void TerminalSession::WritePage() {
  if (toPage_.empty()) {
    if (page_ != Page::Closing) {
      page_ = Page::Idle;
      return;
    }
    ws_.async_close(closeReason_, [self = shared_from_this()](const error_code&) {
      self->page_ = Page::Closed;
      self->closeTimer_.cancel();
    });
    return;
  }
  if (page_ == Page::Idle) page_ = Page::Writing;
  ws_.text(toPage_.front().text);
  ws_.async_write(asio::buffer(toPage_.front().data), [self = shared_from_this()](
                                                          const error_code& ec, size_t) {
    const bool resumes = !self->toPage_.empty() && self->toPage_.front().resumesProgram;
    if (!self->toPage_.empty()) self->toPage_.pop_front();
    if (self->page_ == Page::Closed) return;
    if (ec) {
      self->page_ = Page::Closed;
      self->toPage_.clear();
      self->HangUp();
      return;
    }
    if (resumes) self->ReadProgram();
    self->WritePage();
  });
}

void TerminalSession::ClosePage(websocket::close_code code, const char* reason) {
  if (page_ != Page::Idle && page_ != Page::Writing) return;
  const bool idle = page_ == Page::Idle;
  page_ = Page::Closing;
  closeReason_ = websocket::close_reason(code, reason);
  if (idle) WritePage();
  // A page that takes nothing more (its last message stuck on the way) is
  // cut off after a while, so the session does not linger.
  closeTimer_.expires_after(kCloseWait);
  closeTimer_.async_wait([self = shared_from_this()](const error_code& ec) {
    if (ec || !self->PageOpen()) return;
    error_code ignored;
    beast::get_lowest_layer(self->ws_).socket().close(ignored);
  });
}

// ---- the program's life

void TerminalSession::ClosePty() {
  error_code ignored;
  pty_.close(ignored);
}

void TerminalSession::HangUp() {
  // Closing the last descriptor of the master side hangs the terminal up:
  // the kernel sends SIGHUP to the program, which writes its results.
  if (program_ == Program::Draining) {
    ClosePty();
    program_ = Program::Ended;
    return;
  }
  if (program_ != Program::Running && program_ != Program::TerminalGone) return;
  if (program_ == Program::Running) ClosePty();
  program_ = Program::HungUp;
  killTimer_.expires_after(kKillAfter);
  killTimer_.async_wait([self = shared_from_this()](const error_code& ec) {
    if (!ec && self->Running()) kill(self->pid_, SIGKILL);
  });
}

void TerminalSession::ProgramEnded(int status) {
  const bool ptyOpen = PtyOpen();
  program_ = ptyOpen ? Program::Draining : Program::Ended;
  exitStatus_ = status;
  killTimer_.cancel();
  counted_.reset();
  hold_.reset();
  const auto secs =
      std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - started_).count();
  ctx_.Log(peer_, "-", route_.path, 0,
           std::string(route_.program) + " pid " + std::to_string(pid_) + " ended, exit " +
               std::to_string(ExitCodeOf(status)) + " after " + std::to_string(secs) + " s");
  if (!ptyOpen) {
    Finish();
    return;
  }
  // Its last output may still be on the way; the terminal's end is awaited
  // a little, in case something else keeps it open.
  drainTimer_.expires_after(kDrainWait);
  drainTimer_.async_wait([self = shared_from_this()](const error_code& ec) {
    if (ec || self->program_ != Program::Draining) return;
    self->ClosePty();
    self->program_ = Program::Ended;
    self->Finish();
  });
}

void TerminalSession::Finish() {
  if (program_ == Program::Finished) return;
  program_ = Program::Finished;
  drainTimer_.cancel();
  idle_.cancel();
  Send(true, "exit " + std::to_string(ExitCodeOf(exitStatus_)));
  ClosePage(websocket::close_code::normal, "exit");
}

TerminalSession::Clock::time_point TerminalSession::IdleDeadline() const {
  return lastInput_ + std::chrono::seconds(ctx_.opt.idleSeconds);
}

// A key only moves the last input's time: the timer, found early when it
// fires, waits again for what is left.
void TerminalSession::ArmIdle(Clock::time_point deadline) {
  idle_.expires_at(deadline);
  idle_.async_wait([self = shared_from_this()](const error_code& ec) {
    if (ec || !self->Running()) return;
    const Clock::time_point due = self->IdleDeadline();
    if (Clock::now() < due) {
      self->ArmIdle(due);
      return;
    }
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
