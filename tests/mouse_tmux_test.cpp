// Clicks on a real terminal: a press and its release sent at once, as a
// browser's terminal or a quick tap sends them, still press a button.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "tests/support/Tmux.h"

namespace ombi {
namespace {

using support::Quote;
using support::Tmux;

const std::string kStudent = std::string(OMBI_BINARY_DIR) + "/ombi";

// The bytes as send-keys -H takes them: two hex digits each.
std::string Hex(const std::string& bytes) {
  std::string out;
  char buf[4];
  for (unsigned char c : bytes) {
    std::snprintf(buf, sizeof buf, " %02x", c);
    out += buf;
  }
  return out;
}

// An SGR press and release of the left button on a cell, in one write.
std::string Click(int col, int row) {
  const std::string at = std::to_string(col) + ";" + std::to_string(row);
  return "\x1b[<0;" + at + "M\x1b[<0;" + at + "m";
}

bool Shows(Tmux& tmux, const std::string& text) {
  return tmux.Capture().find(text) != std::string::npos;
}

TEST(MouseTmux, APressAndReleaseSentTogetherClickTheTitlesButton) {
  NEED_TMUX();
  Tmux tmux(301);
  tmux.Line("cd " + Quote(tmux.Dir()) + " && " + Quote(kStudent) + "; echo rc=$?");
  const std::string title = tmux.WaitFor("[ENTREE]");
  ASSERT_NE(title.find("O.M.B.I"), std::string::npos) << title;
  ASSERT_TRUE(tmux.WaitForFlag("mouse_sgr_flag", "1"));
  // A click beside the button does nothing...
  tmux.Run("send-keys -t t -H" + Hex(Click(40, 24)));
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_TRUE(Shows(tmux, "[ENTREE]")) << tmux.Capture();
  // ...a click on it ends the title's pause: the button leaves the bottom area.
  tmux.Run("send-keys -t t -H" + Hex(Click(70, 24)));
  for (int i = 0; i < 50 && Shows(tmux, "[ENTREE]"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(Shows(tmux, "[ENTREE]")) << tmux.Capture();
}

// Enter and a name typed while the button is held are kept for after the
// release: the title gives way and the name reaches its field.
TEST(MouseTmux, KeysTypedWhileAButtonIsHeldArriveAfterTheRelease) {
  NEED_TMUX();
  Tmux tmux(302);
  tmux.Line("cd " + Quote(tmux.Dir()) + " && " + Quote(kStudent) + "; echo rc=$?");
  tmux.WaitFor("[ENTREE]");
  ASSERT_TRUE(tmux.WaitForFlag("mouse_sgr_flag", "1"));
  tmux.Run("send-keys -t t -H" + Hex("\x1b[<0;40;10M"));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  tmux.Run("send-keys -t t -H" + Hex("\rmarie"));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_TRUE(Shows(tmux, "[ENTREE]")) << tmux.Capture();  // held: nothing yet
  tmux.Run("send-keys -t t -H" + Hex("\x1b[<0;40;10m"));
  const std::string after = tmux.WaitFor("Eleve : marie");
  EXPECT_NE(after.find("Eleve : marie"), std::string::npos) << after;
}

}  // namespace
}  // namespace ombi
