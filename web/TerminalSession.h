#pragma once
// One page's terminal: a WebSocket bridged to a program on its own
// pseudo-terminal. The page's binary messages are the keys and mouse reports
// the program reads; the program's output goes back as binary messages. The
// server's own word to the page is a text message: "exit CODE" when the
// program has ended, "idle" when the session is ended for want of input,
// "full" when no more programs may run, "busy" when the page's address runs
// or starts too many, "shutdown" when the server stops.
// When the page goes, the program's terminal is closed: it gets a hang-up,
// as on a terminal window that is closed.
#include <sys/types.h>

#include <array>
#include <boost/asio/posix/stream_descriptor.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "shared/platform/SpeechEscape.h"
#include "shared/speech/Synthesiser.h"
#include "web/AddressLimits.h"
#include "web/InputBudget.h"
#include "web/Routes.h"
#include "web/WebContext.h"

namespace ombi::web {

class TerminalSession : public std::enable_shared_from_this<TerminalSession> {
 public:
  using Request = boost::beast::http::request<boost::beast::http::string_body>;

  // hold: the page's connection, counted for its address until its program
  // runs (then the program is).
  TerminalSession(WebContext& ctx, boost::beast::tcp_stream&& stream, const ProgramRoute& route,
                  std::string peer, std::unique_ptr<AddressHold> hold);

  // Answers the upgrade request, then starts the program.
  void Start(Request req);
  // The server stops: the page is told and the program hung up.
  void Stop();

 private:
  using error_code = boost::system::error_code;
  using Clock = std::chrono::steady_clock;

  void Accepted(const error_code& ec);
  void StartProgram();
  void ReadPage();
  void PageRead(const error_code& ec);
  void ReadAgain(std::chrono::milliseconds wait);
  void ReadProgram();
  void ReadProgramOnce();
  void ProgramRead(const error_code& ec, size_t n);
  void WriteProgram();
  // resumesProgram: the program's output, whose next read waits for it.
  void Send(bool text, std::string data, bool resumesProgram = false);
  // Writes the next message, or the close; nothing is on its way.
  void WritePage();
  void ClosePage(boost::beast::websocket::close_code code, const char* reason);
  void HangUp();
  void ProgramEnded(int status);
  void Finish();
  void ArmIdle(Clock::time_point deadline);
  Clock::time_point IdleDeadline() const;
  size_t Backlog() const { return toProgram_.size() + writingToProgram_.size(); }

  WebContext& ctx_;
  boost::beast::websocket::stream<boost::beast::tcp_stream> ws_;
  boost::asio::posix::stream_descriptor pty_;
  const ProgramRoute& route_;
  std::string peer_;
  pid_t pid_ = -1;
  int exitStatus_ = 0;
  Clock::time_point started_, lastInput_;
  InputBudget budget_;
  std::optional<Counted> counted_;  // in ctx_.sessions while the program runs
  std::unique_ptr<AddressHold> hold_;

  boost::beast::flat_buffer in_;
  std::array<char, 16384> out_{};
  std::string toProgram_, writingToProgram_;
  struct Outgoing {
    bool text;
    std::string data;
    bool resumesProgram;
  };
  std::deque<Outgoing> toPage_;  // its front is on its way while Writing or Closing
  boost::beast::websocket::close_reason closeReason_;

  boost::asio::steady_timer idle_, inputWait_, killTimer_, drainTimer_, closeTimer_;

  // The page's WebSocket and what is written to it.
  enum class Page {
    Opening,  // the upgrade is being answered
    Idle,     // open, nothing on its way
    Writing,  // open, a message on its way
    Closing,  // the queued messages, then the close, on their way
    Closed,
  };
  // The program and its terminal.
  enum class Program {
    NotStarted,
    Running,       // its terminal open on this side
    TerminalGone,  // still running; its terminal has ended from its side
    HungUp,        // still running; its terminal closed here, a kill is armed
    Draining,      // ended; its last output is awaited
    Ended,         // ended, its terminal closed, the page not told yet
    Finished,      // the page told
  };
  Page page_ = Page::Opening;
  Program program_ = Program::NotStarted;
  // The page's input waits for the program to read its backlog.
  bool readPaused_ = false;

  bool PageOpen() const {
    return page_ == Page::Idle || page_ == Page::Writing || page_ == Page::Closing;
  }
  bool PtyOpen() const { return program_ == Program::Running || program_ == Program::Draining; }
  bool Running() const {
    return program_ == Program::Running || program_ == Program::TerminalGone ||
           program_ == Program::HungUp;
  }
  void ClosePty();

  // Speech: the program started with the voice speaks through the page, in
  // words, or in sounds made here when the page has no French voice.
  bool voice_ = false;
  bool pageWantsAudio_ = false;
  SpeechEscapeFilter speech_;
  std::unique_ptr<Synthesiser> synth_;
};

}  // namespace ombi::web
