#pragma once
// The platform on a POSIX terminal: raw mode, the alternate screen, SGR mouse
// reports, drawing by difference against the last frame sent, and the
// terminal given back intact on every way out.
#include <termios.h>

#include <array>
#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "shared/platform/FrameEncoder.h"
#include "shared/platform/KeyDecoder.h"
#include "shared/platform/MouseLatch.h"
#include "shared/platform/Platform.h"
#include "shared/platform/TerminalSignals.h"

namespace ombi {

// What the terminal output has cost so far, for tests and benchmarks.
struct TerminalCounters {
  long bytesWritten = 0;
  long cellsSent = 0;
  long flushes = 0;      // writes made, one per flush that had something to send
  long inputChecks = 0;  // system calls made to look for input without waiting
  long waits = 0;        // poll() calls made to wait
};

struct TerminalOptions {
  int inFd = 0;
  int outFd = 1;
  // Colours: the exact PC palette in 24-bit colour, or the 16 ANSI colours.
  // By default taken from COLORTERM.
  enum class Colour { FromEnvironment, TrueColour, Ansi16 } colour = Colour::FromEnvironment;
  // Signal handlers are for the program's own terminal; a test on a pty can
  // leave them out.
  bool handleSignals = true;
  // The voice of option V, made when speech is first wanted; without it the
  // program speaks only under ombiweb.
  VoiceMaker voice = nullptr;
};

class TerminalPlatform : public Platform {
 public:
  TerminalPlatform(std::vector<std::string> args, TerminalOptions options = {});
  ~TerminalPlatform() override;

  bool KeyWaiting() override;
  uint8_t ReadKey() override;
  uint8_t ShiftState() override { return shift_; }
  bool WaitInput(int timeoutMs) override;
  bool WaitMouse(int timeoutMs) override;
  void Delay(int ms) override;
  void Flush() override;

  bool MouseReset() override;
  void MouseShow() override { ++mouseCalls_.show; }
  void MouseHide() override { ++mouseCalls_.hide; }
  int MouseButtons() override;
  int MouseX() override;
  int MouseY() override;

  TimeOfDay Now() override;
  int MsToNextSecond() override;
  long HeldMs() override;
  Date Today() override;
  void Tone(int hertz) override;
  void NoTone() override { toneArmed_ = true; }
  void Bell() override;
  bool CanSpeak() override;
  void Speak(const std::string& text, SpeechPace pace) override;
  void Hush() override;

  [[noreturn]] void Exit(int code) override;
  long FreeMemory() override;

  // Gives the terminal back as it was; safe to call more than once.
  void Restore();
  // Draws everything again on the next flush.
  void Invalidate() { view_.Forget(); }

  const TerminalCounters& Counters() const { return counters_; }
  bool TrueColour() const { return layout_.trueColour; }

 private:
  void EnterTerminal();  // raw mode, alternate screen, the mouse if it was on
  void LeaveTerminal();  // the terminal as it was found
  void OpenOwnInput();
  void SetInputNotices(bool on);
  void ReadInput(bool readable);
  bool ReadAvailable();
  bool PollOnce(int waitMs, bool withInput);
  bool Held() const;        // the notice is up: keys wait and time stands still
  bool InputReady() const;  // a key or a mouse change the program may see
  void TakeDecoded(const std::vector<DecodedInput>& in);
  void HandleSignals();  // acts on signals recorded by the handlers
  void Suspend();        // Ctrl+Z: give the terminal back, stop, come back
  [[noreturn]] void HangUp(int signal);
  void QuerySize();
  void Send();                   // writes out_ in one write
  int EscapeWaitLeftMs() const;  // time left before a lone Esc counts, or -1
  // The wait of WaitInput (keysEnd) and of WaitMouse (only the mouse ends it).
  bool WaitFor(int timeoutMs, bool keysEnd);

  TerminalOptions opt_;
  bool active_ = false;  // raw mode and alternate screen are on
  bool mouseOn_ = false;
  termios saved_{};
  TerminalSignals signals_;  // installed when the options ask for it

  // Input.
  KeyDecoder decoder_;
  std::chrono::steady_clock::time_point lastByte_{};
  std::deque<std::pair<uint8_t, uint8_t>> keys_;  // byte, shift
  uint8_t shift_ = 0;
  bool inputArrived_ = false;  // a key or a mouse change since the last wait began
  bool mouseArrived_ = false;  // a mouse change since the last wait began
  MouseLatch mouse_;           // in terminal cells
  bool ending_ = false;        // the program is being ended by a signal
  bool inputClosed_ = false;   // the terminal has hung up
  int ownInput_ = -1;          // the terminal opened for reading, non-blocking
  bool canNotify_ = false;     // the kernel can signal input on ownInput_
  bool notified_ = false;      // it does: no signal means nothing arrived
  long heldMs_ = 0;            // time held by the notice, before heldSince_
  std::optional<std::chrono::steady_clock::time_point> heldSince_;

  // Output.
  std::string out_;
  TerminalLayout layout_;
  TerminalView view_;  // what the terminal shows
  bool tooSmall_ = false, noticeShown_ = false;
  bool toneArmed_ = true;

  // Speech: asked of the page under ombiweb, else said by the voice.
  bool pageSpeaks_ = false;
  bool voiceTried_ = false;
  std::unique_ptr<Voice> voice_;
  TerminalCounters counters_;
};

// Runs a program on the terminal of standard input and output: checks that
// standard input is a terminal (else one line on stderr and code 1), takes
// argv[1..] as the arguments, and gives the terminal back whatever happens.
// voice: the maker of option V's voice, for the programs that speak.
int RunOnTerminal(int argc, char** argv, int (*program)(Platform&), VoiceMaker voice = nullptr);

}  // namespace ombi
