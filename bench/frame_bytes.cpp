// Bytes that the terminal gets for ombi's title screen and its first prompt
// (the student's name), drawn whole as on a new terminal and as the change
// from one to the other, against an estimate of the fewest bytes they need:
// the clear, then for each run of cells the clear does not show one cursor
// move (3 bytes), each glyph's UTF-8 bytes, and a colour change (5 bytes)
// wherever the colours change.
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "shared/platform/FrameEncoder.h"
#include "shared/platform/ScriptedPlatform.h"
#include "student/StudentProgram.h"

namespace {

using namespace ombi;

bool Blank(const Cell& c) { return c.ch == 0 || c.ch == ' '; }
int Back(int attr) { return (attr >> 4) & 7; }

// The fewest bytes estimated to turn what the terminal shows into the cells.
long MinimalBytes(const ScreenCells& cells, const ScreenCells& shown, bool full) {
  long bytes = full ? 4 + 8 : 0;  // "ESC[2J" and the colours of the clear
  int attr = -1;
  bool inRun = false;
  for (int i = 0; i < kScreenCols * kScreenRows; ++i) {
    const Cell c = cells[i], s = shown[i];
    const bool same = Blank(c) && Blank(s) ? Back(c.attr) == Back(s.attr) : c == s;
    if (same || i % kScreenCols == 0) inRun = false;
    if (same) continue;
    if (!inRun) bytes += 3;
    inRun = true;
    const bool fits = Blank(c) ? attr >= 0 && Back(attr) == Back(c.attr) : attr == c.attr;
    if (!fits) {
      bytes += 5;
      attr = c.attr;
    }
    bytes += static_cast<long>(GlyphToUtf8(c.ch).size());
  }
  return bytes;
}

// The screen a full frame starts from: blanks in the frame's main colours.
ScreenCells Cleared(const ScreenCells& cells) {
  int count[256] = {};
  for (const Cell& c : cells)
    if (Blank(c)) ++count[c.attr];
  int best = 0;
  for (int a = 0; a < 256; ++a)
    if (count[a] > count[best]) best = a;
  ScreenCells s;
  s.fill(Cell{' ', static_cast<uint8_t>(best)});
  return s;
}

void Report(const char* what, long bytes, long minimal) {
  std::printf("  %-34s %5ld bytes, minimal estimate %5ld, ratio %.2f (target <= 1.20)\n", what,
              bytes, minimal, static_cast<double>(bytes) / static_cast<double>(minimal));
}

}  // namespace

int main() {
  // ombi runs in an empty classroom of its own.
  char dir[] = "/tmp/ombibenchXXXXXX";
  if (!mkdtemp(dir) || chdir(dir) != 0) return 1;
  ScriptedPlatform platform(Script().Snap("title").Key("Enter").Snap("prompt"));
  platform.Run(RunStudentProgram);
  std::filesystem::remove_all(dir);
  if (platform.Snapshots().size() != 2) {
    std::printf("frame bytes: the run ended early: %s\n", platform.Report().c_str());
    return 1;
  }
  std::printf("terminal bytes of ombi's first screens (16 colours, 80 x 25)\n");
  const Snapshot& title = platform.Snapshots()[0];
  const Snapshot& prompt = platform.Snapshots()[1];
  auto screenOf = [](const Snapshot& s) {
    TextScreen t;
    for (int r = 1; r <= kScreenRows; ++r)
      for (int c = 1; c <= kScreenCols; ++c)
        t.PutCell(c, r, s.cells[(r - 1) * kScreenCols + c - 1]);
    t.SetShape(s.shape);
    t.GotoXY(s.cursorCol, s.cursorRow);
    return t;
  };
  const TextScreen a = screenOf(title), b = screenOf(prompt);
  TerminalView view;
  const long titleBytes = static_cast<long>(EncodeFrame(a, TerminalLayout{}, view).bytes.size());
  Report("title screen, whole", titleBytes, MinimalBytes(a.Cells(), Cleared(a.Cells()), true));
  const long change = static_cast<long>(EncodeFrame(b, TerminalLayout{}, view).bytes.size());
  Report("name prompt, after the title", change, MinimalBytes(b.Cells(), a.Cells(), false));
  TerminalView fresh;
  const long promptBytes = static_cast<long>(EncodeFrame(b, TerminalLayout{}, fresh).bytes.size());
  Report("name prompt, whole", promptBytes, MinimalBytes(b.Cells(), Cleared(b.Cells()), true));
  return 0;
}
