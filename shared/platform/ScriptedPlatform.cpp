#include "shared/platform/ScriptedPlatform.h"

#include <algorithm>
#include <climits>

#include "shared/platform/Glyph.h"

namespace ombi {
namespace {

// A loop that asks for input this often without ever waiting is spinning.
constexpr long kSpinLimit = 5'000'000;
// So is one that waits this often in a row, each wait ending at once on a key
// that is never read.
constexpr long kQuickWaitLimit = 100'000;
// With the script used up, a program may still animate for this long.
constexpr long kIdleLimitMs = 60'000;

}  // namespace

std::string Snapshot::Row(int r) const { return Text(1, r, kScreenCols); }

std::string Snapshot::Text(int col, int row, int len) const {
  std::string s;
  for (int c = col; c < col + len && c <= kScreenCols; ++c) s += GlyphToUtf8(Char(c, row));
  return s;
}

std::string Snapshot::Screen() const {
  std::string s;
  for (int r = 1; r <= kScreenRows; ++r) {
    std::string row = Row(r);
    while (!row.empty() && row.back() == ' ') row.pop_back();
    s += row;
    s += '\n';
  }
  return s;
}

bool Snapshot::Contains(std::string_view utf8) const {
  for (int r = 1; r <= kScreenRows; ++r)
    if (Row(r).find(utf8) != std::string::npos) return true;
  return false;
}

ScriptedPlatform::ScriptedPlatform(Script script, std::vector<std::string> args, Date date,
                                   TimeOfDay time)
    : Platform(std::move(args)),
      events_(script.Events().begin(), script.Events().end()),
      date_(date) {
  startOfDayMs_ = MsOfDay(time);
  Screen().SetBellHandler([this] { Bell(); });
}

void ScriptedPlatform::Speak(const std::string& text, SpeechPace pace) {
  speech_.push_back({nowMs_, text, pace});
}

int ScriptedPlatform::Run(const std::function<int(Platform&)>& program) {
  try {
    exitCode_ = program(*this);
    exited_ = true;
  } catch (const Stop& s) {
    exitCode_ = s.code;
  }
  return exitCode_;
}

void ScriptedPlatform::Exit(int code) {
  exited_ = true;
  exitCode_ = code;
  throw Stop{code};
}

void ScriptedPlatform::UsedUp(const char* where) {
  usedUp_ = true;
  report_ = std::string("script used up while the program waits (") + where + ") at " +
            std::to_string(nowMs_) + " ms";
  exitCode_ = -1;
  throw Stop{-1};
}

void ScriptedPlatform::Spinning(const char* what) {
  report_ = std::string("the program ") + what;
  exitCode_ = -2;
  throw Stop{-2};
}

void ScriptedPlatform::Poll() {
  if (++pollsWithoutWait_ > kSpinLimit) Spinning("polls for input without ever waiting");
}

void ScriptedPlatform::TakeSnapshots() {
  // A snapshot after a wait shows the screen once that time has passed.
  while (!events_.empty() && events_.front().kind == ScriptEvent::Kind::Snapshot &&
         nowMs_ >= dueMs_) {
    Snapshot s = Current();
    s.label = events_.front().label;
    snapshots_.push_back(std::move(s));
    events_.pop_front();
  }
}

Snapshot ScriptedPlatform::Current() const {
  Snapshot s;
  s.cells = Screen().Cells();
  s.cursorCol = Screen().CursorCol();
  s.cursorRow = Screen().CursorRow();
  s.shape = Screen().Shape();
  s.atMs = nowMs_;
  return s;
}

const Snapshot& ScriptedPlatform::LastSnapshot() const {
  static const Snapshot kEmpty;
  return snapshots_.empty() ? kEmpty : snapshots_.back();
}

bool ScriptedPlatform::DeliverOne(long& limit) {
  while (!events_.empty()) {
    ScriptEvent& e = events_.front();
    switch (e.kind) {
      case ScriptEvent::Kind::Snapshot:
        if (nowMs_ < dueMs_) return false;  // held back by a wait
        TakeSnapshots();
        continue;
      case ScriptEvent::Kind::Wait:
        dueMs_ = std::max(dueMs_, nowMs_) + e.ms;
        events_.pop_front();
        continue;
      case ScriptEvent::Kind::Hidden:
        if (nowMs_ < dueMs_) return false;  // held back by a wait
        nowMs_ += e.ms;
        dueMs_ = nowMs_;
        heldMs_ += e.ms;
        if (limit != LONG_MAX) limit += e.ms;
        events_.pop_front();
        continue;
      default:
        break;
    }
    if (nowMs_ < dueMs_) return false;  // held back by a wait
    DeliverInput(e);
    return true;
  }
  return false;
}

void ScriptedPlatform::DeliverInput(ScriptEvent& e) {
  switch (e.kind) {
    case ScriptEvent::Kind::Keys: {
      // One key per delivery: an extended key is its two bytes.
      size_t n = (e.bytes.size() >= 2 && e.bytes[0] == '\0') ? 2 : 1;
      for (size_t i = 0; i < n && i < e.bytes.size(); ++i)
        keys_.push_back({static_cast<uint8_t>(e.bytes[i]), e.shift});
      e.bytes.erase(0, n);
      if (e.bytes.empty()) events_.pop_front();
      return;
    }
    case ScriptEvent::Kind::MouseDown:
      // One mouse action per wait: a press and release scripted with no
      // wait between them reach the program as on the terminal when both
      // reports come in one read: its next look sees the press, a later
      // one the release.
      ++mouseEvents_;
      mouseButtons_ = e.button;
      mouseCol_ = e.col;
      mouseRow_ = e.row;
      events_.pop_front();
      return;
    case ScriptEvent::Kind::MouseMove:
      ++mouseEvents_;
      mouseCol_ = e.col;
      mouseRow_ = e.row;
      events_.pop_front();
      return;
    case ScriptEvent::Kind::MouseUp:
      ++mouseEvents_;
      mouseButtons_ = 0;
      events_.pop_front();
      return;
    default:  // a hang-up: the program ends as on SIGHUP
      events_.pop_front();
      RunHangupHandler();
      Exit(129);
  }
}

bool ScriptedPlatform::WaitInput(int timeoutMs) { return WaitFor(timeoutMs, true); }

bool ScriptedPlatform::WaitMouse(int timeoutMs) { return WaitFor(timeoutMs, false); }

bool ScriptedPlatform::WaitFor(int timeoutMs, bool keysEnd) {
  pollsWithoutWait_ = 0;
  ++waits_;
  if (keysEnd && !keys_.empty()) {
    if (++quickWaits_ > kQuickWaitLimit) Spinning("waits again and again for a key it never reads");
    return true;
  }
  quickWaits_ = 0;
  TakeSnapshots();
  long limit = timeoutMs < 0 ? LONG_MAX : nowMs_ + timeoutMs;
  for (;;) {
    const long mouseBefore = mouseEvents_;
    if (DeliverOne(limit) && (keysEnd || mouseEvents_ != mouseBefore)) return true;
    if (events_.empty()) {
      if (timeoutMs < 0) UsedUp("no timeout");
      // A program waiting with a timeout may be animating: let time pass, but
      // a program that only ever waits again has nothing left to do.
      if (idleSinceMs_ < 0) idleSinceMs_ = nowMs_;
      nowMs_ = limit;
      if (nowMs_ - idleSinceMs_ > kIdleLimitMs) UsedUp("waiting for input");
      return false;
    }
    if (dueMs_ > limit) {
      nowMs_ = limit;
      return false;
    }
    nowMs_ = std::max(nowMs_, dueMs_);
  }
}

void ScriptedPlatform::Delay(int ms) {
  // Delays deliver nothing: a loop of delays and key checks that never
  // waits would never see a key, so it counts as polling.
  Poll();
  if (ms > 0) nowMs_ += ms;
}

bool ScriptedPlatform::KeyWaiting() {
  Poll();
  return !keys_.empty();
}

uint8_t ScriptedPlatform::ReadKey() {
  while (keys_.empty()) WaitInput(-1);
  const auto [b, s] = keys_.front();
  keys_.pop_front();
  shift_ = s;
  quickWaits_ = 0;
  return b;
}

bool ScriptedPlatform::MouseReset() {
  ++mouseCalls_.reset;
  return mousePresent_;
}

int ScriptedPlatform::MouseButtons() {
  ++mouseCalls_.read;
  Poll();
  return mouseButtons_;
}

int ScriptedPlatform::MouseX() {
  ++mouseCalls_.read;
  return (mouseCol_ - 1) * 8;
}

int ScriptedPlatform::MouseY() {
  ++mouseCalls_.read;
  return (mouseRow_ - 1) * 8;
}

TimeOfDay ScriptedPlatform::Now() {
  Poll();
  const long t = (startOfDayMs_ + nowMs_) % kDayMs;
  TimeOfDay d;
  d.hour = static_cast<int>(t / 3600000);
  d.minute = static_cast<int>(t / 60000 % 60);
  d.second = static_cast<int>(t / 1000 % 60);
  d.hundredth = static_cast<int>(t / 10 % 100);
  return d;
}

int ScriptedPlatform::MsToNextSecond() {
  return static_cast<int>(1000 - (startOfDayMs_ + nowMs_) % 1000);
}

void ScriptedPlatform::SetTime(TimeOfDay t) {
  const long want = MsOfDay(t);
  startOfDayMs_ = want - nowMs_;
  while (startOfDayMs_ < 0) startOfDayMs_ += kDayMs;
}

}  // namespace ombi
