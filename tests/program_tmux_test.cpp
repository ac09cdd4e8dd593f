// The student program itself on a real terminal: its usage screen, its title
// with the ticking clock, and Enter ending the title's pause.
#include <gtest/gtest.h>

#include "tests/support/Tmux.h"

namespace ombi {
namespace {

using support::Quote;
using support::Tmux;

const std::string kStudent = std::string(OMBI_BINARY_DIR) + "/ombi";

std::string Row(const std::string& screen, int n) {
  std::istringstream in(screen);
  std::string line;
  for (int i = 0; i < n && std::getline(in, line); ++i) {
  }
  return line;
}

TEST(ProgramTmux, UsageScreenStaysOnTheTerminal) {
  NEED_TMUX();
  Tmux tmux(101);
  tmux.Line(Quote(kStudent) + " foo; echo rc=$?");
  // The typed command shows "rc=$?"; the program's end shows the code itself.
  const std::string screen = tmux.WaitFor("rc=0");
  EXPECT_NE(screen.find("SYNTAXE > ombi [S | C | H | M | V]"), std::string::npos) << screen;
  EXPECT_NE(screen.find("   M : écran monochrome"), std::string::npos);
  EXPECT_NE(screen.find("mode prof : lancer par DUDAVIVU"), std::string::npos);
  EXPECT_NE(screen.find("rc=0"), std::string::npos);
  EXPECT_EQ(tmux.Flag("alternate_on"), "0");
}

TEST(ProgramTmux, TitleClockTicksAndEnterLeavesTheTitle) {
  NEED_TMUX();
  Tmux tmux(102);
  tmux.Line("cd " + Quote(tmux.Dir()) + " && " + Quote(kStudent) + "; echo rc=$?");
  const std::string first = tmux.WaitFor("O.M.B.I");
  EXPECT_NE(first.find("v 1.52 janv 95"), std::string::npos);
  EXPECT_NE(first.find("[ENTREE]"), std::string::npos);
  EXPECT_NE(first.find("┌────"), std::string::npos);
  // The clock at column 72 of the header row moves on by itself.
  const std::string clock = Row(first, 1);
  std::string later = clock;
  support::WaitUntil([&] { return (later = Row(tmux.Capture(), 1)) != clock; }, Tmux::kWaitMs);
  EXPECT_NE(later, clock);
  EXPECT_NE(later.find(':'), std::string::npos);
  tmux.Keys("Enter");
  // The [ENTREE] pause ends: the button leaves the bottom area.
  std::string after;
  support::WaitUntil([&] { return (after = tmux.Capture()).find("[ENTREE]") == std::string::npos; },
                     Tmux::kWaitMs);
  EXPECT_EQ(after.find("[ENTREE]"), std::string::npos) << after;
}

}  // namespace
}  // namespace ombi
