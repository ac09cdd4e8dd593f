// REPERAGE on a real terminal: the blinking end redraws the text in turn
// and uses no CPU between its redraws.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>

#include "tests/support/LessonFiles.h"
#include "tests/support/Tmux.h"

namespace ombi {
namespace {

using support::Quote;
using support::Tmux;

// User and system CPU time of a process, in clock ticks.
long CpuTicks(int pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t paren = stat.rfind(')');
  if (paren == std::string::npos) return -1;
  // Fields after the name: state is the 3rd, utime the 14th, stime the 15th.
  std::istringstream rest(stat.substr(paren + 2));
  std::string field;
  long utime = 0, stime = 0;
  for (int i = 3; i <= 15 && rest >> field; ++i) {
    if (i == 14) utime = std::atol(field.c_str());
    if (i == 15) stime = std::atol(field.c_str());
  }
  return utime + stime;
}

TEST(ChangedWordsTmux, TheTextBlinksWithoutUsingTheProcessor) {
  NEED_TMUX();
  Tmux tmux(141);
  support::WriteLessonLines(tmux.Dir() + "/CHAT.OMD", {"Le chat dort sur le toit.", "*", "&B",
                                                       "chat chien", "*", "&Z", "fin"});
  tmux.Line("cd " + Quote(tmux.Dir()) + " && exec " + Quote(std::string(OMBI_BINARY_DIR)) +
            "/ombi C");
  tmux.WaitFor("[ENTREE]");
  tmux.Keys("Enter");
  tmux.WaitFor("Eleve : ");
  tmux.Answer("ines");
  tmux.WaitFor("CHAT");
  tmux.Keys("Enter");
  tmux.WaitFor("Commencer");
  tmux.Keys("c");
  tmux.WaitFor("NOMBRE DE MOTS CHANGES");
  tmux.Answer("1");
  tmux.WaitFor("TAPER LE MOT DU TEXTE CHANGE");
  tmux.Answer("chien");
  tmux.WaitFor("[ECHAP]");

  const int pid = tmux.PanePid();
  ASSERT_GT(pid, 0);
  const long before = CpuTicks(pid);
  // Both forms of the text show in turn, every second and a half.
  tmux.WaitFor("Le chien dort");
  tmux.WaitFor("Le chat dort");
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  const long used = CpuTicks(pid) - before;
  EXPECT_GE(before, 0);
  EXPECT_LT(used, 30) << "clock ticks of CPU in about three seconds of blinking";

  // A key ends the blinking; the true text stays, then the runner's pause.
  tmux.Keys("Escape");
  const std::string end = tmux.WaitFor("[ENTREE]");
  EXPECT_NE(end.find("Le chat dort sur le toit."), std::string::npos) << end;

  // The terminal closes: the results played are written and the program ends.
  tmux.Run("kill-pane -t t");
  EXPECT_TRUE(tmux.WaitEnded());
  EXPECT_TRUE(std::ifstream(tmux.Dir() + "/INES.ELV").good());
}

}  // namespace
}  // namespace ombi
