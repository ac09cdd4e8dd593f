// Bytes of terminal output per changed cell, for a few patterns, in both
// colour modes. Runs the terminal platform on a pseudo-terminal.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

#include "bench/PseudoTerminal.h"
#include "shared/platform/TerminalPlatform.h"

namespace {

using ombi::Cell;
using ombi::TerminalOptions;
using ombi::TerminalPlatform;
using ombi::TextScreen;

// Cells spread over the screen, in colours that differ from one to the next.
int Col(int r) { return 1 + (r * 37) % 80; }
// The steps 37 and 11 share no factor with 80 and 23, so 50 rounds never hit the same cell twice;
// rows stay within 2 to 24. Round 3 gives column 1 + 111 % 80 = 32 and row 2 + 33 % 23 = 12.
int Row(int r) { return 2 + (r * 11) % 23; }
// None of the six is 0x1F, the colour the screen is first cleared to, and neighbouring rounds
// always differ.
uint8_t Attr(int r) {
  static constexpr uint8_t kAttrs[] = {0x1E, 0x4F, 0x70, 0x9F, 0x2A, 0x3B};
  return kAttrs[r % 6];
}

struct Pattern {
  const char* name;
  std::function<int(TextScreen&, int round)> change;  // gives the cells changed
};

void Measure(TerminalOptions::Colour colour, const char* label) {
  // Declared outside the inner block so that the platform is destroyed before the slave is closed.
  const PseudoTerminal pty;
  {
    TerminalOptions o;
    o.inFd = o.outFd = pty.Slave();
    o.colour = colour;
    o.handleSignals = false;
    TerminalPlatform t({}, o);
    TextScreen& s = t.Screen();
    s.SetShape({0x20, 0});
    s.SetAttr(0x1F);
    s.ClrScr();
    s.GotoXY(3, 3);
    s.Write("Le petit chat est mort.");
    t.Flush();
    std::printf("%s: first frame %ld bytes\n", label, t.Counters().bytesWritten);

    // The patterns share one screen and run in this order, each starting from what the one before
    // left, cursor shape included.
    const Pattern patterns[] = {
        {"unchanged redraw", [](TextScreen&, int) { return 0; }},
        {"one cell, same colours",
         [](TextScreen& s, int r) {
           s.PutCell(Col(r), Row(r), Cell{static_cast<uint8_t>('a' + r % 26), 0x1F});
           return 1;
         }},
        {"one cell, other colours",
         [](TextScreen& s, int r) {
           s.PutCell(Col(r), Row(r), Cell{static_cast<uint8_t>('a' + r % 26), Attr(r)});
           return 1;
         }},
        {"one cell, cursor shown",
         [](TextScreen& s, int r) {
           s.SetShape({6, 7});
           s.SetAttr(Attr(r));
           s.GotoXY(Col(r), Row(r));
           s.Write(static_cast<char>('a' + r % 26));
           return 1;
         }},
        {"a word (8 letters)",
         [](TextScreen& s, int r) {
           s.SetShape({0x20, 0});
           s.SetAttr(Attr(r));
           // Start columns are 1 to 70, so the eight letters end at column 77 at the latest and
           // stay on the row.
           s.GotoXY(Col(r) % 70 + 1, Row(r));
           s.Write(r % 2 ? "exercice" : "EXERCICE");
           return 8;
         }},
        {"full repaint",
         [](TextScreen& s, int r) {
           // The colours alternate, so each clear changes all 2000 cells.
           s.SetAttr(r % 2 ? 0x1F : 0x70);
           s.ClrScr();
           return 80 * 25;
         }},
    };
    for (const Pattern& p : patterns) {
      constexpr int kRounds = 50;
      long cells = 0;
      const long before = t.Counters().bytesWritten;
      for (int r = 0; r < kRounds; ++r) {
        cells += p.change(s, r);
        // A flush per round sends each change on its own instead of merging the rounds.
        t.Flush();
      }
      const long bytes = t.Counters().bytesWritten - before;
      // The unchanged redraw counts no cells, so its total is printed rather than a division by
      // zero.
      if (cells == 0)
        std::printf("%s: %-24s %ld bytes in %d flushes\n", label, p.name, bytes, kRounds);
      else
        std::printf("%s: %-24s %.1f bytes per changed cell\n", label, p.name,
                    static_cast<double>(bytes) / static_cast<double>(cells));
    }
  }
}

}  // namespace

int main() {
  Measure(TerminalOptions::Colour::Ansi16, "16 colours");
  Measure(TerminalOptions::Colour::TrueColour, "24-bit    ");
  return 0;
}
