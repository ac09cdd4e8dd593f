// DICTEE on a real terminal: typographic marks typed in UTF-8 are taken as
// the lesson's own, and the cover shows in inverse over the model.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "tests/support/LessonFiles.h"
#include "tests/support/Tmux.h"

namespace ombi {
namespace {

using support::Quote;
using support::Tmux;

TEST(MemoryKindsTmux, DictationTakesTypographicMarksAsTheLessonsOwn) {
  NEED_TMUX();
  Tmux tmux(171);
  support::WriteLessonLines(tmux.Dir() + "/ARBRE.OMD",
                            {"L'arbre dit : \"oui\".", "*", "&G", "40", "&Z", "fin"});
  tmux.Line("cd " + Quote(tmux.Dir()) + " && exec " + Quote(std::string(OMBI_BINARY_DIR)) +
            "/ombi C");
  tmux.WaitFor("[ENTREE]", 10000);
  tmux.Keys("Enter");
  tmux.WaitFor("Eleve : ", 10000);
  tmux.Type("ines");
  tmux.Keys("Enter");
  tmux.WaitFor("ARBRE", 10000);
  tmux.Keys("Enter");
  tmux.WaitFor("Commencer", 10000);
  tmux.Keys("c");
  tmux.WaitFor("Retaper le texte cach", 10000);
  // Straight quotes stand apart from their word, as the spacing rule has it.
  // (The cover starts as the last letter is written.)
  tmux.WaitFor("L'arbre dit : \" oui", 10000);
  // The lead of 40 covers the whole model once the field is open.
  std::string screen;
  for (int waited = 0; waited < 5000; waited += 100) {
    screen = tmux.Capture();
    if (screen.find("oui") == std::string::npos) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_EQ(screen.find("arbre"), std::string::npos) << screen;
  EXPECT_EQ(screen.find("oui"), std::string::npos) << screen;
  // Keys typed while the cover is drawn are dropped, as in every busy field.
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  tmux.Type("L\u2019arbre dit : \u00ABoui\u00BB.");
  tmux.WaitFor("L'arbre dit : \u00ABoui\u00BB.", 5000);
  tmux.Keys("Enter");
  // Right at once: the model is written again and the exercise ends, with no
  // error mark put into the answer.
  screen = tmux.WaitFor("L'arbre dit : \" oui \".", 5000);
  EXPECT_EQ(screen.find("\u2588"), std::string::npos) << screen;
  // The list: one passage, no help.
  tmux.Keys("Enter");
  screen = tmux.WaitFor("Reprendre", 10000);
  EXPECT_NE(screen.find("1 : DICTEE                  1         -"), std::string::npos) << screen;

  // "Fin", the class, the table of best scores: the program ends.
  tmux.Type("f");
  tmux.WaitFor("Votre classe", 10000);
  tmux.Type("CM1");
  tmux.Keys("Enter");
  tmux.WaitFor("[ENTREE]", 10000);
  tmux.Keys("Enter");
  std::string panes = tmux.Run("list-panes -t t");
  for (int i = 0; i < 200 && !panes.empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    panes = tmux.Run("list-panes -t t");
  }
  EXPECT_EQ(panes, "");
  EXPECT_TRUE(std::ifstream(tmux.Dir() + "/INES.ELV").good());
}

}  // namespace
}  // namespace ombi
