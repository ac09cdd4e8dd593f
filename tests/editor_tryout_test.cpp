// The editor's try-out of exercises ("Voir", the Down arrow, a click in the
// list) on the headless platform: the routines of the dispatch table run as
// the student sees them, and nothing is kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/ExerciseMenu.h"
#include "tests/support/LessonFiles.h"

namespace ombi {
namespace {

namespace fs = std::filesystem;
using support::kBlanks;
using support::Lesson;
using support::ReadBack;
using support::SnapshotOf;
using support::TableRow;
using support::TrimRight;
using support::WriteLessonLines;

// Adds nothing to the base fixture; it only gives these tests a suite name of their own.
class EditorTryOut : public support::ExerciseMenuTest {};

TEST_F(EditorTryOut, VoirTriesAReadingOutAsTheStudentWouldSeeIt) {
  // The lesson has two exercises: "&J" with its parameter "4" on the next line, then "&A", which
  // the menu lists as number 2, LECTURE.
  WriteLessonLines("FABLE.OMD", Lesson({"&J", "4", "&A"}));
  // Gives the file a known time, which the last check compares to show that the try-out did not
  // write it.
  Age("FABLE.OMD");
  Script s = OpenExercises();
  // Down moves from the first exercise to the second. The snapshot after the wait has to fall
  // while the letters are still appearing; Escape then completes the text at once.
  s.Type("v").Snap("which").Key("Down").Key("Enter").Wait(300).Snap("slow").Key("Esc");
  s.Snap("read").Key("Enter").Snap("menu");
  auto p = Edit(std::move(Leave(s)));
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_TRUE(SnapshotOf(*p, "which")
                  .Contains("Sélectionner l'exercice à tester puis [ENTREE]              [ECHAP]"));
  // Letter by letter, as in the student program, until Escape shows the rest.
  const Snapshot& slow = SnapshotOf(*p, "slow");
  EXPECT_FALSE(slow.Contains("Le chat et le chien."));
  EXPECT_EQ(slow.Text(24, 1, 12), " 2 · LECTURE");
  const Snapshot& read = SnapshotOf(*p, "read");
  EXPECT_EQ(TrimRight(read.Text(2, 3, 78)), "Le chat et le chien.");
  EXPECT_TRUE(read.Contains("[ENTREE]"));
  const Snapshot& menu = SnapshotOf(*p, "menu");
  EXPECT_EQ(menu.Text(3, 5, 30), TableRow(2, "LECTURE", -1));
  // The title shown during the reading must be gone from the top row when the menu is back.
  EXPECT_EQ(menu.Text(24, 1, 12), std::string(12, ' '));
  // A try-out changes nothing.
  EXPECT_EQ(fs::last_write_time("FABLE.OMD"), Aged());
}

TEST_F(EditorTryOut, TheDownArrowTriesAnAnswerKindOutAndEscapeEndsIt) {
  WriteLessonLines("FABLE.OMD", Lesson({"&A", "&J", "4"}));
  Script s = OpenExercises();
  // The Down arrow offers the current exercise first: the second, once tried.
  s.Key("Down").Key("Down").Key("Enter").Snap("holes").Type("hat").Key("Enter").Snap("second");
  s.Type("hien").Key("Enter").Snap("done").Key("Enter").Snap("menu");
  // One Down is enough this time, as the exercise just tried has become the current one.
  s.Key("Down").Key("Enter").Snap("again").Key("Esc").Snap("escaped");
  auto p = Edit(std::move(Leave(s)), false);
  ASSERT_TRUE(p->Exited()) << p->Report();
  const Snapshot& holes = SnapshotOf(*p, "holes");
  EXPECT_EQ(TrimRight(holes.Text(2, 3, 78)), "Le c___ et le c____.");
  EXPECT_EQ(holes.Text(24, 1, 20), " 2 · PREMIERE LETTRE");
  EXPECT_EQ(holes.Text(62, 1, 7), "F1-Aide");
  EXPECT_EQ(TrimRight(SnapshotOf(*p, "done").Text(2, 3, 78)), "Le chat et le chien.");
  EXPECT_TRUE(SnapshotOf(*p, "menu").Contains("Ajouter"));
  EXPECT_EQ(TrimRight(SnapshotOf(*p, "again").Text(2, 3, 78)), "Le c___ et le c____.");
  // Escape leaves the try-out without its pause.
  const Snapshot& escaped = SnapshotOf(*p, "escaped");
  EXPECT_TRUE(escaped.Contains("Ajouter"));
  // The exercise is still listed with its parameter 4 after being tried twice.
  EXPECT_EQ(escaped.Text(3, 5, 30), TableRow(2, "PREMIERE LETTRE", 4));
}

TEST_F(EditorTryOut, AClickInTheListPointsAtTheRowAndASecondClickTriesItOut) {
  WriteLessonLines("FABLE.OMD", Lesson({"&A", "&J", "4"}));
  Script s = OpenExercises();
  // Row 5 holds the second exercise. The same click is sent twice: the first only selects the row,
  // the second starts it.
  s.Click(10, 5).Snap("pointed").Click(10, 5).Snap("holes").Key("Esc");
  auto p = Edit(std::move(Leave(s)));
  ASSERT_TRUE(p->Exited()) << p->Report();
  const Snapshot& pointed = SnapshotOf(*p, "pointed");
  // The selected row is compared with its neighbour, so the test does not depend on particular
  // colours.
  EXPECT_NE(pointed.Attr(6, 5), pointed.Attr(6, 4));
  EXPECT_TRUE(pointed.Contains("Sélectionner l'exercice à tester puis"));
  EXPECT_EQ(TrimRight(SnapshotOf(*p, "holes").Text(2, 3, 78)), "Le c___ et le c____.");
}

TEST_F(EditorTryOut, AnUnknownDirectiveIsReportedByTheTryOut) {
  // "&q" still gets a row in the menu, marked as an error, and can be chosen there; End goes to it
  // as the last row.
  WriteLessonLines("FABLE.OMD", Lesson({"&A", "&q"}));
  Script s = OpenExercises();
  s.Snap("menu").Type("v").Key("End").Key("Enter").Snap("incorrect").Key("Enter").Snap("back");
  auto p = Edit(std::move(Leave(s)));
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_EQ(SnapshotOf(*p, "menu").Text(3, 5, 30), TableRow(2, "*** erreur ***", -1));
  EXPECT_TRUE(SnapshotOf(*p, "incorrect").Contains("[ENTREE]"));
  EXPECT_TRUE(SnapshotOf(*p, "back").Contains("Ajouter"));
  // The faulty exercise does not end the editor: it returns to the menu and later exits normally.
  EXPECT_EQ(p->ExitCode(), 0);
}

TEST_F(EditorTryOut, ATextOfTooManyBlocksIsNotTriedOutAndTheEditorGoesOn) {
  // Eleven blocks, each a heading in brackets and one word, replace the usual text of the lesson.
  std::vector<std::string> main;
  for (int b = 1; b <= 11; ++b)
    main.insert(main.end(), {"[Bloc " + std::to_string(b) + "]", "Mot."});
  main.push_back("*");
  WriteLessonLines("FABLE.OMD", Lesson({"&A"}, main));
  Script s = OpenExercises();
  // Enter takes the first exercise, the only one. The notice appears in place of the exercise, and
  // a second Enter leads back to the menu.
  s.Type("v").Key("Enter").Snap("notice").Key("Enter").Snap("menu");
  auto p = Edit(std::move(Leave(s)));
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_EQ(p->ExitCode(), 0);
  EXPECT_TRUE(SnapshotOf(*p, "notice")
                  .Contains("Trop de blocs dans le texte : exercice impossible à essayer"));
  EXPECT_TRUE(SnapshotOf(*p, "menu").Contains("Ajouter"));
}

}  // namespace
}  // namespace ombi
