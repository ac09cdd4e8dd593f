#pragma once
// One page's terminal: a WebSocket bridged to a program on its own
// pseudo-terminal. The page's binary messages are the keys and mouse reports
// the program reads; the program's output goes back as binary messages. The
// server's own word to the page is a text message: "exit CODE" when the
// program has ended, "idle" when the session is ended for want of input,
// "full" when no more programs may run, "shutdown" when the server stops.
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
#include "web/InputBudget.h"
#include "web/Routes.h"
#include "web/WebContext.h"

namespace ombi::web {

class TerminalSession : public std::enable_shared_from_this<TerminalSession> {
 public:
  using Request = boost::beast::http::request<boost::beast::http::string_body>;

  TerminalSession(WebContext& ctx, boost::beast::tcp_stream&& stream, const ProgramRoute& route,
                  std::string peer);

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
  void ProgramRead(const error_code& ec, size_t n);
  void WriteProgram();
  void Send(bool text, std::string data);
  void WritePage();
  void ClosePage(boost::beast::websocket::close_code code, const char* reason);
  void HangUp();
  void ProgramEnded(int status);
  void Finish();
  void ArmIdle();
  size_t Backlog() const { return toProgram_.size() + writingToProgram_.size(); }

  WebContext& ctx_;
  boost::beast::websocket::stream<boost::beast::tcp_stream> ws_;
  boost::asio::posix::stream_descriptor pty_;
  const ProgramRoute& route_;
  std::string peer_;
  pid_t pid_ = -1;
  int exitStatus_ = 0;
  Clock::time_point started_;
  InputBudget budget_;
  std::optional<Counted> counted_;  // in ctx_.sessions while the program runs

  boost::beast::flat_buffer in_;
  std::array<char, 16384> out_{};
  std::string toProgram_, writingToProgram_;
  struct Outgoing {
    bool text;
    std::string data;
  };
  std::deque<Outgoing> toPage_;
  boost::beast::websocket::close_reason closeReason_;

  boost::asio::steady_timer idle_, inputWait_, killTimer_, drainTimer_, closeTimer_;

  bool pageOpen_ = false;    // the WebSocket is up and not closed
  bool closeAsked_ = false;  // a close goes once the queued messages are out
  bool writingPage_ = false;
  bool readPaused_ = false;    // the page's input waits for the program to read
  bool inputWaiting_ = false;  // the page's input waits for the input budget
  bool ptyOpen_ = false;       // the program's terminal is open on this side
  bool readingProgram_ = false;
  bool writingProgram_ = false;
  bool running_ = false;  // the program has not ended
  bool hungUp_ = false;   // its terminal was closed from this side
  bool finished_ = false;

  // Speech: the program started with the voice speaks through the page, in
  // words, or in sounds made here when the page has no French voice.
  bool voice_ = false;
  bool pageWantsAudio_ = false;
  SpeechEscapeFilter speech_;
  std::unique_ptr<Synthesiser> synth_;
};

}  // namespace ombi::web
