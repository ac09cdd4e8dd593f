// The editor on a real terminal: a demo lesson opened, its text edited in
// the text-entry widget and saved, the terminal left as the shell needs it.
#include <gtest/gtest.h>

#include "tests/support/EditorTmux.h"

namespace ombi {
namespace {

using support::kLessonToolBinary;
using support::OpenDemoFableInEditor;
using support::Quote;
using support::Sh;
using support::Tmux;

TEST(EditorTmux, EditsAndSavesADemoLesson) {
  NEED_TMUX();
  Tmux tmux(201);
  const std::string dir = tmux.Dir();
  OpenDemoFableInEditor(tmux);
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
  const std::string text = Sh(Quote(kLessonToolBinary) + " unpack " + Quote(dir + "/FABLES.OMD"));
  EXPECT_EQ(text.substr(0, text.find('\n')),
            "Fable : [La Grenouille qui se veut faire aussi grosse que le Boeuf]");
  tmux.ExpectSane();
}

TEST(EditorTmux, StoresAccentedCapitalsTypedAtTheKeyboard) {
  NEED_TMUX();
  Tmux tmux(202);
  const std::string dir = tmux.Dir();
  OpenDemoFableInEditor(tmux);
  tmux.Type("t");
  tmux.WaitFor("[La Grenouille qui se veut faire aussi grosse que le Boeuf]¶");
  // As the terminal sends them (UTF-8), and É once more with Alt and Shift.
  tmux.Type("Ça commence à l'");
  tmux.Keys("M-E");
  tmux.Type("cole, Éric. ");
  tmux.WaitFor("Ça commence à l'École, Éric. [La Grenouille");
  tmux.Keys("Escape");
  tmux.WaitFor("Exercices");
  tmux.Type("f");
  tmux.WaitFor("Leçon");
  tmux.Type("f");
  tmux.WaitFor("rc=0");
  const std::string text = Sh(Quote(kLessonToolBinary) + " unpack " + Quote(dir + "/FABLES.OMD"));
  EXPECT_EQ(text.substr(0, text.find(" [La")), "Ça commence à l'École, Éric.");
  tmux.ExpectSane();
}

}  // namespace
}  // namespace ombi
