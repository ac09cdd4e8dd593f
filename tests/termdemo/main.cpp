// A small program for the terminal tests and the idle benchmark: it draws a
// frame with box characters, shows the last key and mouse report, refreshes a
// clock on each second, and ends with Enter or Esc.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "shared/platform/Cp850.h"
#include "shared/platform/TerminalPlatform.h"

namespace ombi {
namespace {

// cp holds CP850 bytes, not UTF-8: text with accents goes through Cp() first.
void Text(TextScreen& s, int col, int row, const std::string& cp) {
  s.Window(1, 1, kScreenCols, kScreenRows);
  s.GotoXY(col, row);
  s.Write(cp);
}

void DrawFrame(TextScreen& s) {
  s.SetAttr(0x1F);
  s.ClrScr();
  // A corner, 76 bars and a corner make 78 cells, columns 2 to 79, which is why the right side is
  // drawn at column 79.
  const std::string top = "\xc9" + std::string(76, '\xcd') + "\xbb";
  const std::string bottom = "\xc8" + std::string(76, '\xcd') + "\xbc";
  Text(s, 2, 2, top);
  for (int row = 3; row <= 21; ++row) {
    Text(s, 2, row, "\xba");
    Text(s, 79, row, "\xba");
  }
  Text(s, 2, 22, bottom);
  Text(s, 4, 1, Cp("Démonstration du terminal"));
  Text(s, 5, 5, Cp("Entrée ou Échap pour finir."));
}

void ShowClock(Platform& p) {
  const TimeOfDay t = p.Now();
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", t.hour, t.minute, t.second);
  p.Screen().SetAttr(0x1E);
  Text(p.Screen(), 70, 1, buf);
}

int RunDemo(Platform& p) {
  TextScreen& s = p.Screen();
  s.SetShape({0x20, 0});
  DrawFrame(s);
  if (const char* mark = std::getenv("OMBI_TERMDEMO_MARK")) {
    // The handler keeps its own copy of the path, as it runs long after this block.
    const std::string path = mark;
    p.SetHangupHandler([path] {
      if (FILE* f = std::fopen(path.c_str(), "w")) {
        std::fputs("hangup\n", f);
        std::fclose(f);
      }
    });
  }
  const bool mouse = p.MouseReset();
  int buttons = 0;
  for (;;) {
    ShowClock(p);
    // A wait that ends without input leads back to the clock, which is how it moves on each
    // second.
    if (!p.WaitInput(p.MsToNextSecond())) continue;
    // Only a change of the buttons redraws this line; a mere movement does not.
    if (mouse && p.MouseButtons() != buttons) {
      buttons = p.MouseButtons();
      char buf[48];
      // Mouse positions come in steps of 8 per cell: x = 16 gives column 3.
      std::snprintf(buf, sizeof buf, "Souris : %d,%d boutons %d   ", p.MouseX() / 8 + 1,
                    p.MouseY() / 8 + 1, buttons);
      s.SetAttr(0x1F);
      Text(s, 5, 9, buf);
    }
    // A mouse report also ends the wait, so there may be no key to read.
    if (!p.KeyWaiting()) continue;
    const uint8_t k = p.ReadKey();
    if (k == 13 || k == 27) return 0;
    std::string shown = "Touche : " + std::to_string(k);
    // A 0 announces a special key whose code comes with a second read: Up shows "0 72".
    if (k == 0) shown += " " + std::to_string(p.ReadKey());
    // The blanks wipe what a longer text left behind.
    shown += "          ";
    s.SetAttr(0x1F);
    Text(s, 5, 7, shown);
  }
}

}  // namespace
}  // namespace ombi

int main(int argc, char** argv) { return ombi::RunOnTerminal(argc, argv, ombi::RunDemo); }
