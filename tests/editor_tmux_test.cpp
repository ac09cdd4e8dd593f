// The editor on a real terminal: a demo lesson opened, its text edited in
// the text-entry widget and saved, the terminal left as the shell needs it.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/Tmux.h"

namespace ombi {
namespace {

using support::Quote;
using support::Sh;
using support::Tmux;

const std::string kEditor = std::string(OMBI_BINARY_DIR) + "/ombiedit";
const std::string kLessonTool = std::string(OMBI_BINARY_DIR) + "/ombilesson";

TEST(EditorTmux, EditsAndSavesADemoLesson) {
  NEED_TMUX();
  Tmux tmux(201);
  const std::string dir = tmux.Dir();
  std::filesystem::copy_file(std::string(OMBI_SOURCE_DIR) + "/demo/FABLES.OMD",
                             dir + "/FABLES.OMD");
  tmux.Line("cd " + Quote(dir) + " && " + Quote(kEditor) + "; echo rc=$?");
  tmux.WaitFor("O.M.B.I");
  tmux.Keys("Enter");
  tmux.WaitFor("FABLES   |");
  tmux.Keys("Enter");
  tmux.WaitFor("Comment");
  tmux.Type("t");
  // The widget shows each line end the teacher typed as its mark.
  const std::string entry =
      tmux.WaitFor("[La Grenouille qui se veut faire aussi grosse que le Boeuf]¶");
  EXPECT_NE(entry.find("Tapez le texte"), std::string::npos) << entry;
  EXPECT_EQ(tmux.Flag("cursor_flag"), "1");  // the text cursor shows where typing goes
  tmux.Type("Fable : ");
  tmux.WaitFor("Fable : [La Grenouille");
  tmux.Keys("Escape");
  tmux.WaitFor("Exercices");
  tmux.Type("f");
  tmux.WaitFor("Leçon");
  tmux.Type("f");
  tmux.WaitFor("rc=0");
  const std::string text = Sh(Quote(kLessonTool) + " unpack " + Quote(dir + "/FABLES.OMD"));
  EXPECT_EQ(text.substr(0, text.find('\n')),
            "Fable : [La Grenouille qui se veut faire aussi grosse que le Boeuf]");
  tmux.ExpectSane();
}

}  // namespace
}  // namespace ombi
