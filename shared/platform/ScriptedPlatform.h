#pragma once
// The headless platform: a virtual clock, input from a script, a record of
// every snapshot, tone and bell. Waiting advances the clock at once.
#include <array>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "shared/platform/Platform.h"
#include "shared/platform/Script.h"

namespace ombi {

// The screen as it stood when the program waited for input.
struct Snapshot {
  std::string label;
  ScreenCells cells{};
  int cursorCol = 1, cursorRow = 1;
  CursorShape shape;
  long atMs = 0;  // virtual time since the start

  // Row r (1-based) as UTF-8, all 80 columns.
  std::string Row(int r) const;
  // Columns col .. col+len-1 of row r as UTF-8.
  std::string Text(int col, int row, int len) const;
  // All 25 rows, one per line, trailing blanks cut.
  std::string Screen() const;
  uint8_t Attr(int col, int row) const { return cells[(row - 1) * kScreenCols + col - 1].attr; }
  GlyphCode Char(int col, int row) const { return cells[(row - 1) * kScreenCols + col - 1].ch; }
  // True when text (UTF-8) appears anywhere on the screen.
  bool Contains(std::string_view utf8) const;
};

struct ToneEvent {
  long atMs;
  int hertz;  // 0 for silence
};

// A text the program asked to be said.
struct SpeechEvent {
  long atMs;
  std::string text;  // code page 850
  SpeechPace pace;
};

class ScriptedPlatform : public Platform {
 public:
  // The end of a run, thrown through the program and caught by Run().
  struct Stop {
    int code;
  };

  explicit ScriptedPlatform(Script script, std::vector<std::string> args = {},
                            Date date = {2026, 3, 5}, TimeOfDay time = {10, 5, 0, 0});

  // Runs a program on this platform until it returns, exits or waits with
  // the script used up. Gives the exit code (-1 when the script ran out).
  int Run(const std::function<int(Platform&)>& program);

  bool KeyWaiting() override;
  uint8_t ReadKey() override;
  uint8_t ShiftState() override { return shift_; }
  bool WaitInput(int timeoutMs) override;
  bool WaitMouse(int timeoutMs) override;
  void Delay(int ms) override;
  void Flush() override {}

  bool MouseReset() override;
  void MouseShow() override { ++mouseCalls_.show; }
  void MouseHide() override { ++mouseCalls_.hide; }
  int MouseButtons() override;
  int MouseX() override;
  int MouseY() override;

  TimeOfDay Now() override;
  int MsToNextSecond() override;
  long HeldMs() override { return heldMs_; }
  Date Today() override { return date_; }
  void Tone(int hertz) override { tones_.push_back({nowMs_, hertz}); }
  void NoTone() override { tones_.push_back({nowMs_, 0}); }
  void Bell() override { ++bells_; }
  bool CanSpeak() override { return speechHeard_; }
  void Speak(const std::string& text, SpeechPace pace) override;
  void Hush() override { ++hushes_; }

  [[noreturn]] void Exit(int code) override;
  long FreeMemory() override { return 512L * 1024 * 1024; }
  bool Monochrome() override { return monochrome_; }

  // Settings for a test.
  void SetMousePresent(bool present) { mousePresent_ = present; }
  void SetMonochrome(bool mono) { monochrome_ = mono; }
  // Whether speech can be heard (it can by default); texts said are
  // recorded either way.
  void SetSpeechHeard(bool heard) { speechHeard_ = heard; }
  void SetTime(TimeOfDay t);  // moves the virtual clock to a time of day

  // What the run did.
  const std::vector<Snapshot>& Snapshots() const { return snapshots_; }
  const Snapshot& LastSnapshot() const;
  Snapshot Current() const;  // the screen now
  const std::vector<ToneEvent>& Tones() const { return tones_; }
  int Bells() const { return bells_; }
  const std::vector<SpeechEvent>& Speech() const { return speech_; }
  int Hushes() const { return hushes_; }
  bool Exited() const { return exited_; }
  int ExitCode() const { return exitCode_; }
  bool ScriptUsedUp() const { return usedUp_; }
  const std::string& Report() const { return report_; }
  long ElapsedMs() const { return nowMs_; }
  int WaitCount() const { return waits_; }

 private:
  // Delivers the next input event; false if none left. Time the screen is
  // hidden moves the end of the wait on with it.
  bool DeliverOne(long& limit);
  // A key, a mouse action or the hang-up of e, the first event, given to the program.
  void DeliverInput(ScriptEvent& e);
  void Poll();  // guards against loops that never wait
  [[noreturn]] void Spinning(const char* what);
  bool WaitFor(int timeoutMs, bool keysEnd);
  [[noreturn]] void UsedUp(const char* where);
  void TakeSnapshots();

  std::deque<ScriptEvent> events_;
  std::deque<std::pair<uint8_t, uint8_t>> keys_;  // byte, shift
  long nowMs_ = 0;
  long heldMs_ = 0;  // time the screen was hidden
  long dueMs_ = 0;   // a Wait event holds input back until then
  long startOfDayMs_;
  Date date_;
  uint8_t shift_ = 0;
  bool mousePresent_ = true, monochrome_ = false;
  int mouseButtons_ = 0, mouseCol_ = 1, mouseRow_ = 1;
  std::vector<Snapshot> snapshots_;
  std::vector<ToneEvent> tones_;
  int bells_ = 0;
  bool speechHeard_ = true;
  std::vector<SpeechEvent> speech_;
  int hushes_ = 0;
  bool exited_ = false, usedUp_ = false;
  int exitCode_ = 0;
  std::string report_;
  long pollsWithoutWait_ = 0;
  long quickWaits_ = 0;  // waits in a row that ended at once on a key nobody read
  long mouseEvents_ = 0;
  long idleSinceMs_ = -1;
  int waits_ = 0;
};

}  // namespace ombi
