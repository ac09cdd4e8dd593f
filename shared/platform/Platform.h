#pragma once
// Everything the programs reach of the machine: screen cells, keys, mouse,
// clock, sound, waiting and the end of the program. Nothing else touches the
// terminal, the real clock or exit().
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "shared/platform/KeyCodes.h"
#include "shared/platform/TextScreen.h"
#include "shared/platform/Voice.h"

namespace ombi {

struct TimeOfDay {
  int hour = 0, minute = 0, second = 0, hundredth = 0;
};

inline constexpr long kDayMs = 24L * 3600 * 1000;

// Milliseconds since midnight, to the hundredth.
constexpr long MsOfDay(const TimeOfDay& t) {
  return ((t.hour * 60L + t.minute) * 60 + t.second) * 1000 + t.hundredth * 10;
}

struct Date {
  int year = 2026, month = 1, day = 1;
};

// Counts of mouse driver calls, so tests can check none was made without a mouse.
struct MouseCallCounts {
  int reset = 0, show = 0, hide = 0, read = 0;
  int Total() const { return reset + show + hide + read; }
};

class Platform {
 public:
  explicit Platform(std::vector<std::string> args) : args_(std::move(args)) {}
  virtual ~Platform() = default;
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  TextScreen& Screen() { return screen_; }
  const TextScreen& Screen() const { return screen_; }

  // The command-line arguments, program name excluded.
  const std::vector<std::string>& Args() const { return args_; }

  // Keys: an extended key arrives as 0 then its scan code.
  virtual bool KeyWaiting() = 0;
  virtual uint8_t ReadKey() = 0;  // waits for a byte when none is waiting
  // Shift state that came with the last key read (kLeftShift...).
  virtual uint8_t ShiftState() = 0;

  // Blocks until a key or a mouse change arrives or timeoutMs passes (a negative
  // timeout waits for ever). True when input arrived. The screen is flushed first.
  virtual bool WaitInput(int timeoutMs) = 0;
  // Blocks until the mouse's buttons or place change or timeoutMs passes. Keys
  // that are waiting or arrive meanwhile stay waiting and do not end it.
  virtual bool WaitMouse(int timeoutMs) = 0;
  // Waits, flushing the screen first. Input that arrives meanwhile stays waiting.
  virtual void Delay(int ms) = 0;
  // Sends pending screen changes to the user.
  virtual void Flush() = 0;

  // Mouse driver: positions in pixel units, 8 per cell. Each press reported
  // is seen by one call of MouseButtons, even when its release came with it;
  // MouseX and MouseY give the place of what that call saw.
  virtual bool MouseReset() = 0;
  virtual void MouseShow() = 0;
  virtual void MouseHide() = 0;
  virtual int MouseButtons() = 0;
  virtual int MouseX() = 0;
  virtual int MouseY() = 0;
  const MouseCallCounts& MouseCalls() const { return mouseCalls_; }

  // Time and sound.
  virtual TimeOfDay Now() = 0;
  // Milliseconds until the wall clock's next second begins (1 to 1000): the
  // waits of the programs end there, so that every copy on a server wakes
  // in the same instant, once a second.
  virtual int MsToNextSecond() = 0;
  // Time the program has stood still because the user could not see it (a
  // terminal too small for the screen). Waits and the stopwatch leave it out.
  virtual long HeldMs() { return 0; }
  virtual Date Today() = 0;
  virtual void Tone(int hertz) = 0;
  virtual void NoTone() = 0;
  virtual void Bell() = 0;

  // Speech (option V). CanSpeak: whether a text said can be heard (a voice
  // and a sound device, or a page that speaks). Speak says a text (code page
  // 850) in French after what is already being said and returns at once;
  // Hush stops what is being said and drops what waits.
  virtual bool CanSpeak() { return false; }
  virtual void Speak(const std::string& text, SpeechPace pace) {
    (void)text;
    (void)pace;
  }
  virtual void Hush() {}

  // Ends the program: restores the terminal (or ends a scripted run).
  [[noreturn]] virtual void Exit(int code) = 0;

  // Memory figures for the start-up messages, in bytes.
  virtual long FreeMemory() = 0;
  // True on a monochrome adapter (the screen-save segment choice).
  virtual bool Monochrome() { return false; }

  // Asks that the screen's text stay readable after the program ends (the
  // usage screen, a fatal error): the terminal prints it on the main screen.
  void KeepScreenOnExit() { keepScreenOnExit_ = true; }
  bool KeepsScreenOnExit() const { return keepScreenOnExit_; }

  // Run before the program is ended by a hang-up, a termination request or
  // a fatal error, so that results in memory can be written.
  void SetHangupHandler(std::function<void()> f) { hangup_ = std::move(f); }

  // Runs the handler once (a later hang-up finds none).
  void RunHangupHandler() {
    auto f = std::move(hangup_);
    hangup_ = nullptr;
    if (f) f();
  }

 protected:
  MouseCallCounts mouseCalls_;

 private:
  std::vector<std::string> args_;
  TextScreen screen_;
  std::function<void()> hangup_;
  bool keepScreenOnExit_ = false;
};

}  // namespace ombi
