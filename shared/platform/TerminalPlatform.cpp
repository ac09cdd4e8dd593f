#include "shared/platform/TerminalPlatform.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>

#include "shared/platform/KeyCodes.h"
#include "shared/platform/MemInfo.h"
#include "shared/platform/SpeechEscape.h"

namespace ombi {
namespace {

using Clock = std::chrono::steady_clock;

int MsSince(Clock::time_point t) {
  return static_cast<int>(
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t).count());
}

}  // namespace

TerminalPlatform::TerminalPlatform(std::vector<std::string> args, TerminalOptions options)
    : Platform(std::move(args)), opt_(options) {
  if (opt_.colour == TerminalOptions::Colour::FromEnvironment) {
    const char* ct = std::getenv("COLORTERM");
    layout_.trueColour = ct && (std::strcmp(ct, "truecolor") == 0 || std::strcmp(ct, "24bit") == 0);
  } else {
    layout_.trueColour = opt_.colour == TerminalOptions::Colour::TrueColour;
  }
  Screen().SetBellHandler([this] { Bell(); });
  // ombiweb says so when its page speaks for the program.
  const char* speech = std::getenv(kPageSpeechVariable);
  pageSpeaks_ = speech && std::strcmp(speech, "1") == 0;
  if (tcgetattr(opt_.inFd, &saved_) != 0) return;  // not a terminal: nothing to drive

  if (opt_.handleSignals) signals_.Install(opt_.inFd, opt_.outFd, saved_);
  OpenOwnInput();
  EnterTerminal();
}

TerminalPlatform::~TerminalPlatform() { Restore(); }

void TerminalPlatform::EnterTerminal() {
  termios raw = saved_;
  raw.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  raw.c_oflag &= ~OPOST;
  raw.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  raw.c_cflag &= ~(CSIZE | PARENB);
  raw.c_cflag |= CS8;
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  tcsetattr(opt_.inFd, TCSADRAIN, &raw);
  active_ = true;
  SetInputNotices(true);
  out_ += "\x1b[?1049h";
  if (mouseOn_) out_ += "\x1b[?1002h\x1b[?1006h";
  Send();
  QuerySize();
  Invalidate();
}

void TerminalPlatform::LeaveTerminal() {
  if (!active_) return;
  active_ = false;
  SetInputNotices(false);
  if (mouseOn_) {
    // Mouse reporting goes off first; reports already on their way are read
    // and thrown away before the shell could see them as typed text.
    out_ += "\x1b[?1006l\x1b[?1002l";
    Send();
    tcdrain(opt_.outFd);
    const auto start = Clock::now();
    char buf[256];
    while (MsSince(start) < 200) {
      pollfd p{opt_.inFd, POLLIN, 0};
      if (poll(&p, 1, 30) <= 0 || (p.revents & (POLLHUP | POLLERR | POLLNVAL))) break;
      if (read(opt_.inFd, buf, sizeof buf) <= 0) break;
    }
  }
  tcflush(opt_.inFd, TCIFLUSH);
  out_ += kRestoreSequence;
  Send();
  tcsetattr(opt_.inFd, TCSADRAIN, &saved_);
}

void TerminalPlatform::Restore() {
  LeaveTerminal();
  signals_.Uninstall();
  if (ownInput_ >= 0) close(ownInput_);
  ownInput_ = -1;
}

// The terminal opened again for reading: a description of our own, so that
// reads can be non-blocking and input notices asked for without touching the
// flags that the shell shares on standard input.
void TerminalPlatform::OpenOwnInput() {
  char name[256];
  if (ttyname_r(opt_.inFd, name, sizeof name) != 0) return;
  ownInput_ = open(name, O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (ownInput_ >= 0 && signals_.Installed() && fcntl(ownInput_, F_SETSIG, kInputSignal) == 0)
    canNotify_ = true;
}

// With notices on, the kernel signals each arrival of input, so that looking
// for keys costs no system call while nothing has come.
void TerminalPlatform::SetInputNotices(bool on) {
  if (!canNotify_) return;
  const int flags = fcntl(ownInput_, F_GETFL);
  if (flags < 0) return;
  fcntl(ownInput_, F_SETFL, on ? flags | O_ASYNC : flags & ~O_ASYNC);
  if (on) {
    fcntl(ownInput_, F_SETOWN, getpid());
    signals_.NoteInput();  // what came before is read at the first look
  }
  notified_ = on;
}

void TerminalPlatform::Exit(int code) {
  Restore();
  if (KeepsScreenOnExit()) {
    // The alternate screen is gone: its text goes to the main screen, so that
    // the usage screen or a fatal error stays readable.
    std::vector<std::string> rows;
    for (int r = 1; r <= kScreenRows; ++r) {
      std::string row;
      for (int c = 1; c <= kScreenCols; ++c) row += GlyphToUtf8(Screen().GetCell(c, r).ch);
      while (!row.empty() && row.back() == ' ') row.pop_back();
      rows.push_back(std::move(row));
    }
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    std::string text;
    for (const auto& r : rows) text += r + "\n";
    for (size_t done = 0; done < text.size();) {
      const ssize_t n = write(opt_.outFd, text.data() + done, text.size() - done);
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
  }
  std::exit(code);
}

// ---- signals

void TerminalPlatform::HandleSignals() {
  if (!signals_.SignalsPending()) return;
  // The pipe is emptied by the waits, when their poll() finds it readable.
  const unsigned bits = signals_.TakeSignals();
  if (!ending_) {
    if (bits & signal_bit::kHup) HangUp(SIGHUP);
    if (bits & signal_bit::kTerm) HangUp(SIGTERM);
    if (bits & signal_bit::kInt) HangUp(SIGINT);
  }
  if (bits & signal_bit::kTstp) Suspend();
  if ((bits & signal_bit::kCont) && active_) {
    // Continued after a stop we did not see coming: the shell may have
    // changed the terminal's modes meanwhile.
    EnterTerminal();
  }
  if (bits & signal_bit::kWinch) {
    QuerySize();
    Invalidate();
  }
}

void TerminalPlatform::Suspend() {
  if (!active_) return;
  LeaveTerminal();
  TerminalSignals::StopHere();
  signals_.Forget(signal_bit::kCont | signal_bit::kTstp);
  EnterTerminal();
  Flush();
}

void TerminalPlatform::HangUp(int signal) {
  ending_ = true;
  RunHangupHandler();
  TerminalPlatform::Exit(128 + signal);
}

// ---- input

int TerminalPlatform::EscapeWaitLeftMs() const {
  if (!decoder_.Incomplete()) return -1;
  const int left = kEscapeWaitMs - MsSince(lastByte_);
  return left < 0 ? 0 : left;
}

void TerminalPlatform::TakeDecoded(const std::vector<DecodedInput>& in) {
  for (const DecodedInput& d : in) {
    if (d.kind == DecodedInput::Kind::Mouse) {
      if (!mouseOn_) continue;
      const MouseState s{d.buttons, d.col, d.row};
      // A click on the notice is nothing: only the state is kept.
      if (Held())
        mouse_.Set(s);
      else if (mouse_.Report(s))
        inputArrived_ = mouseArrived_ = true;
      continue;
    }
    if (d.bytes == "\x1a" && opt_.handleSignals && d.shift == 0) {
      // Raw mode turns Ctrl+Z into a byte: it still suspends, as the shell's users expect.
      Suspend();
      continue;
    }
    for (char c : d.bytes) keys_.push_back({static_cast<uint8_t>(c), d.shift});
    inputArrived_ = true;
  }
}

// Reads what the terminal has sent, without blocking. With input notices on
// it looks only when a notice came or a poll() found the terminal readable.
void TerminalPlatform::ReadInput(bool readable) {
  if (!active_ || inputClosed_) return;
  bool look = readable || !notified_;
  // Taking the notice before the read makes a notice after it ask for the next one.
  if (notified_ && signals_.TakeInputNote()) look = true;
  if (look && !ReadAvailable()) {
    // End of input or an error: the terminal is gone, and its mouse with it.
    inputClosed_ = true;
    mouse_.Release();
    if (!ending_) HangUp(SIGHUP);
    return;
  }
  if (EscapeWaitLeftMs() == 0) TakeDecoded(decoder_.TimeOut());
}

// Takes in every byte waiting; false when the terminal has hung up.
bool TerminalPlatform::ReadAvailable() {
  char buf[4096];
  for (;;) {
    if (ownInput_ < 0) {
      pollfd p{opt_.inFd, POLLIN, 0};
      ++counters_.inputChecks;
      const int r = poll(&p, 1, 0);
      if (r < 0 && errno == EINTR) continue;
      if (r <= 0) return true;
      if (!(p.revents & POLLIN)) return false;
    }
    ++counters_.inputChecks;
    const ssize_t n = read(ownInput_ >= 0 ? ownInput_ : opt_.inFd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN) return true;
    if (n <= 0) return false;
    lastByte_ = Clock::now();
    TakeDecoded(decoder_.Feed(std::string_view(buf, static_cast<size_t>(n))));
    // A terminal gives all it holds at once: a short read emptied it.
    if (ownInput_ >= 0 && static_cast<size_t>(n) < sizeof buf) return true;
  }
}

// Only a program that hears of resizes can wait for one; a gone terminal
// will never grow again.
bool TerminalPlatform::Held() const {
  return tooSmall_ && signals_.Installed() && active_ && !inputClosed_;
}

long TerminalPlatform::HeldMs() { return heldMs_ + (heldSince_ ? MsSince(*heldSince_) : 0); }

bool TerminalPlatform::InputReady() const {
  return !Held() && (inputArrived_ || mouse_.Pending() || !keys_.empty());
}

bool TerminalPlatform::KeyWaiting() {
  HandleSignals();
  ReadInput(false);
  return !Held() && !keys_.empty();
}

uint8_t TerminalPlatform::ReadKey() {
  HandleSignals();
  ReadInput(false);
  while (keys_.empty() || Held()) {
    // With the terminal gone (a hang-up handler still running), Esc backs
    // out of whatever waits for a key.
    if (inputClosed_ || !active_) {
      shift_ = 0;
      return key::kEsc;
    }
    WaitInput(-1);
  }
  const auto [b, s] = keys_.front();
  keys_.pop_front();
  shift_ = s;
  return b;
}

// One poll() over the terminal and the signal pipe; gives true when the
// terminal was found readable.
bool TerminalPlatform::PollOnce(int waitMs, bool withInput) {
  pollfd p[2];
  int n = 0, in = -1, sig = -1;
  if (withInput && active_ && !inputClosed_) {
    in = n;
    p[n++] = {ownInput_ >= 0 ? ownInput_ : opt_.inFd, POLLIN, 0};
  }
  if (signals_.WakeFd() >= 0) {
    sig = n;
    p[n++] = {signals_.WakeFd(), POLLIN, 0};
  }
  ++counters_.waits;
  if (poll(p, static_cast<nfds_t>(n), waitMs) <= 0) return false;
  if (sig >= 0 && p[sig].revents) signals_.DrainWake();
  return in >= 0 && p[in].revents != 0;
}

bool TerminalPlatform::WaitInput(int timeoutMs) { return WaitFor(timeoutMs, true); }

bool TerminalPlatform::WaitMouse(int timeoutMs) { return WaitFor(timeoutMs, false); }

bool TerminalPlatform::WaitFor(int timeoutMs, bool keysEnd) {
  Flush();
  inputArrived_ = mouseArrived_ = false;
  mouse_.Waited();
  HandleSignals();
  ReadInput(false);
  auto arrived = [&] {
    return keysEnd ? InputReady() : (mouseArrived_ || mouse_.Pending()) && !Held();
  };
  // Input already there still costs the one poll() of a wait: a loop that
  // waits again and again without reading must still see the terminal go.
  const bool ready = arrived();
  // While the program is held by the notice, its time stands still.
  const auto start = Clock::now();
  const long heldBefore = HeldMs();
  auto passed = [&] { return MsSince(start) - static_cast<int>(HeldMs() - heldBefore); };
  for (;;) {
    int wait = timeoutMs < 0 || Held() ? -1 : std::max(0, timeoutMs - passed());
    if (ready) wait = 0;
    const int esc = EscapeWaitLeftMs();
    if (esc >= 0 && (wait < 0 || esc < wait)) wait = esc;
    // With the terminal gone (a hang-up handler still running) nothing can
    // arrive: a wait for ever would never end.
    if (wait < 0 && (!active_ || inputClosed_)) return false;
    const bool readable = PollOnce(wait, true);
    HandleSignals();
    ReadInput(readable);
    Flush();  // a repaint after a resize or a resume
    if (arrived()) return true;
    if (timeoutMs >= 0 && !Held() && passed() >= timeoutMs) return false;
  }
}

void TerminalPlatform::Delay(int ms) {
  Flush();
  HandleSignals();
  if (ms <= 0 && !Held()) return;
  const auto start = Clock::now();
  const long heldBefore = HeldMs();
  for (;;) {
    const int left = ms - (MsSince(start) - static_cast<int>(HeldMs() - heldBefore));
    if (left <= 0 && !Held()) return;
    PollOnce(Held() ? -1 : left, false);
    HandleSignals();
    Flush();
  }
}

// ---- mouse

bool TerminalPlatform::MouseReset() {
  ++mouseCalls_.reset;
  if (!active_) return false;
  if (!mouseOn_) {
    mouseOn_ = true;
    out_ += "\x1b[?1002h\x1b[?1006h";
    Send();
  }
  mouse_.Release();
  return true;
}

int TerminalPlatform::MouseButtons() {
  ++mouseCalls_.read;
  HandleSignals();
  ReadInput(false);
  return Held() ? 0 : mouse_.Look();
}

int TerminalPlatform::MouseX() {
  ++mouseCalls_.read;
  return std::clamp(mouse_.Current().col - layout_.offCol - 1, 0, kScreenCols - 1) * 8;
}

int TerminalPlatform::MouseY() {
  ++mouseCalls_.read;
  return std::clamp(mouse_.Current().row - layout_.offRow - 1, 0, kScreenRows - 1) * 8;
}

// ---- time, sound, memory

TimeOfDay TerminalPlatform::Now() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  tm t{};
  localtime_r(&ts.tv_sec, &t);
  return TimeOfDay{t.tm_hour, t.tm_min, t.tm_sec, static_cast<int>(ts.tv_nsec / 10'000'000)};
}

int TerminalPlatform::MsToNextSecond() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  return static_cast<int>((1'000'000'000L - ts.tv_nsec + 999'999) / 1'000'000);
}

Date TerminalPlatform::Today() {
  const time_t now = time(nullptr);
  tm t{};
  localtime_r(&now, &t);
  return Date{t.tm_year + 1900, t.tm_mon + 1, t.tm_mday};
}

void TerminalPlatform::Tone(int hertz) {
  if (hertz <= 0) {
    NoTone();
    return;
  }
  // No speaker: the first note of a sound rings the bell, the rest are silent.
  if (!toneArmed_) return;
  toneArmed_ = false;
  Bell();
}

void TerminalPlatform::Bell() {
  if (!active_) return;
  out_ += '\a';
  Send();
}

bool TerminalPlatform::CanSpeak() {
  if (pageSpeaks_) return true;
  if (!voiceTried_) {
    voiceTried_ = true;
    if (opt_.voice) voice_ = opt_.voice();
  }
  return voice_ != nullptr;
}

void TerminalPlatform::Speak(const std::string& text, SpeechPace pace) {
  if (pageSpeaks_) {
    if (!active_) return;
    out_ += SpeechSaySequence(text, pace);
    Send();
  } else if (CanSpeak()) {
    voice_->Say(text, pace);
  }
}

void TerminalPlatform::Hush() {
  if (pageSpeaks_) {
    if (!active_) return;
    out_ += SpeechHushSequence();
    Send();
  } else if (voice_) {
    voice_->Hush();
  }
}

long TerminalPlatform::FreeMemory() {
  // Read without streams: they would bring the locales into every program.
  std::string text;
  const int fd = open("/proc/meminfo", O_RDONLY | O_CLOEXEC);
  if (fd >= 0) {
    char buf[4096];
    ssize_t n;
    while ((n = read(fd, buf, sizeof buf)) > 0 || (n < 0 && errno == EINTR)) {
      if (n > 0) text.append(buf, static_cast<size_t>(n));
    }
    close(fd);
  }
  if (const auto bytes = AvailableBytes(text)) return *bytes;
  const long pages = sysconf(_SC_AVPHYS_PAGES), size = sysconf(_SC_PAGESIZE);
  if (pages > 0 && size > 0) return pages > LONG_MAX / size ? LONG_MAX : pages * size;
  return 0;
}

// ---- output

void TerminalPlatform::QuerySize() {
  winsize ws{};
  int cols = kScreenCols, rows = kScreenRows;
  if (ioctl(opt_.outFd, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0 && ws.ws_row > 0) {
    cols = ws.ws_col;
    rows = ws.ws_row;
  }
  if (cols != layout_.cols || rows != layout_.rows) Invalidate();
  layout_.cols = cols;
  layout_.rows = rows;
  tooSmall_ = cols < kScreenCols || rows < kScreenRows;
  // The time the program is held by the notice, for the waits and the stopwatch.
  if (Held() && !heldSince_) heldSince_ = Clock::now();
  if (!Held() && heldSince_) {
    heldMs_ += MsSince(*heldSince_);
    heldSince_.reset();
  }
  layout_.offCol = tooSmall_ ? 0 : (cols - kScreenCols) / 2;
  layout_.offRow = tooSmall_ ? 0 : (rows - kScreenRows) / 2;
  noticeShown_ = false;
}

void TerminalPlatform::Flush() {
  if (!active_) return;
  if (tooSmall_) {
    if (!noticeShown_) out_ += EncodeSmallNotice(layout_, view_);
    noticeShown_ = true;
    Send();
    return;
  }
  const EncodedFrame frame = EncodeFrame(Screen(), layout_, view_);
  out_ += frame.bytes;
  counters_.cellsSent += frame.cellsSent;
  Send();
}

void TerminalPlatform::Send() {
  if (out_.empty()) return;
  size_t done = 0;
  int failures = 0;
  while (done < out_.size()) {
    const ssize_t n = write(opt_.outFd, out_.data() + done, out_.size() - done);
    if (n > 0) {
      done += static_cast<size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN && ++failures < 50) {
      pollfd p{opt_.outFd, POLLOUT, 0};
      poll(&p, 1, 100);
      continue;
    }
    break;  // the terminal is gone: what was not written is lost
  }
  counters_.bytesWritten += static_cast<long>(out_.size());
  ++counters_.flushes;
  out_.clear();
}

// ---- running a program

int RunOnTerminal(int argc, char** argv, int (*program)(Platform&), VoiceMaker voice) {
  const char* name = argc > 0 ? argv[0] : "ombi";
  if (const char* slash = std::strrchr(name, '/')) name = slash + 1;
  if (!isatty(0)) {
    std::fprintf(stderr, "%s : l'entrée standard n'est pas un terminal\n", name);
    return 1;
  }
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  TerminalPlatform platform(std::move(args), {.voice = voice});
  try {
    const int code = program(platform);
    platform.Restore();
    return code;
  } catch (const std::exception& e) {
    platform.Restore();
    std::fprintf(stderr, "%s : erreur interne : %s\n", name, e.what());
    return 1;
  }
}

}  // namespace ombi
