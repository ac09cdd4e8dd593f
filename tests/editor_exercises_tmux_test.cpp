// The editor's exercise menu on a real terminal: an exercise added to a demo
// lesson from the catalogue, tried out and saved.
#include <gtest/gtest.h>

#include "tests/support/EditorTmux.h"

namespace ombi {
namespace {

using support::kLessonToolBinary;
using support::OpenDemoFableInEditor;
using support::Quote;
using support::Sh;
using support::Tmux;

TEST(ExerciseMenuTmux, AddsTriesOutAndSavesAnExercise) {
  NEED_TMUX();
  Tmux tmux(211);
  const std::string dir = tmux.Dir();
  OpenDemoFableInEditor(tmux);
  tmux.Type("e");
  tmux.WaitFor(" 7 : DICTEE");
  tmux.Type("a");
  const std::string catalogue = tmux.WaitFor("Exercice n° : ");
  EXPECT_NE(catalogue.find("30 DIVERS avec rappel du texte"), std::string::npos) << catalogue;
  EXPECT_NE(catalogue.find("15 PREMIERES LETTRES conservées"), std::string::npos);
  tmux.Type("15");
  tmux.Keys("Enter");
  tmux.WaitFor("Titre (ou [ENT] ) : ");
  tmux.Type("Initiales");
  tmux.Keys("Enter");
  tmux.WaitFor("Mots de (nombre de lettres) et plus : ");
  tmux.Type("9");
  tmux.Keys("Enter");
  tmux.WaitFor(" 8 : Initiales" + std::string(15, ' ') + "9");
  // Voir: the new exercise, the last, as a student sees it.
  tmux.Type("v");
  tmux.WaitFor("Sélectionner l'exercice à tester");
  tmux.Keys("End");
  tmux.Keys("Enter");
  const std::string holes = tmux.WaitFor("n'en a________ point");
  EXPECT_NE(holes.find("8 · Initiales"), std::string::npos) << holes;
  tmux.Keys("Escape");
  tmux.WaitFor("Supprimer");
  tmux.Keys("Escape");
  tmux.WaitFor("Comment");
  tmux.Type("f");
  tmux.WaitFor("Leçon");
  tmux.Type("f");
  tmux.WaitFor("rc=0");
  const std::string text = Sh(Quote(kLessonToolBinary) + " unpack " + Quote(dir + "/FABLES.OMD"));
  EXPECT_NE(text.find("&G\n8\n&JInitiales           \n9\n&Z\n"), std::string::npos) << text;
  tmux.ExpectSane();
}

}  // namespace
}  // namespace ombi
