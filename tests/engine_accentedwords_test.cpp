// A French sentence whose words start with accented capitals, through the
// exercises that cut it into words: each word hidden, listed and sorted whole
// (the word list on it: text_wordlist_test.cpp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/platform/Cp850.h"
#include "shared/platform/ScriptedPlatform.h"
#include "tests/support/AnswerField.h"
#include "tests/support/Scenario.h"

namespace ombi {
namespace {

using support::Keyboard;
using support::RoutineRun;
using support::RunRoutine;
using support::SnapshotOf;
using support::TrimRight;

// The words cover the cutting cases: a capital É at a word's start, accents inside Noël and
// Éloïse, and École straight after an elided l'.
const char* const kSentence = "Noël et Éloïse chantent à l'École.";

// Builds a one-sentence lesson: the text, "*" to end it, the exercise's code and parameters, then
// "&Z". The sentence goes through Cp because the engine works on code page 850, while the expected
// rows are written in UTF-8.
std::vector<std::string> Lesson(std::vector<std::string> exercise) {
  std::vector<std::string> lines = {Cp(kSentence), "*"};
  lines.insert(lines.end(), exercise.begin(), exercise.end());
  lines.push_back("&Z");
  return lines;
}

// Only the right padding goes; the screen's left margin stays, so expected rows begin with a
// space.
std::string Row(const Snapshot& s, int row) { return TrimRight(s.Row(row)); }

// The first screen of each exercise, then Escape.
struct Case {
  std::vector<std::string> exercise;
  int row;
  const char* shown;
  // Counted per hidden letter, not per word: the vowels give 2 + 1 + 4 + 2 + 1 + 3 = 13.
  int items;
};

TEST(AccentedWords, EachExerciseHidesWholeWords) {
  // With "4", words of four letters or more are hidden: Noël goes, while et, à and l' stay.
  const Case cases[] = {
      {{"&E", "4", "N"}, 3, " ____ et ______ ________ à l'_____.", 4 + 6 + 8 + 5},  // typed cloze
      {{"&I", "1", "O"}, 3, " N__l _t _l__s_ ch_nt_nt _ l'_c_l_.", 13},             // vowels
      {{"&I", "1", "N"}, 3, " _oë_ e_ É_oï_e __a__e__ à _'É_o_e.", 14},             // consonants
      {{"&K", "4", "O", "N"}, 3, " ____ et ______ ________ à l'_____.", 23},        // silhouette
  };
  for (const Case& c : cases) {
    auto p = Keyboard(Script().Snap("start").Key("Esc"));
    const RoutineRun run = RunRoutine(*p, Lesson(c.exercise));
    ASSERT_TRUE(run.returned) << p->Report();
    EXPECT_EQ(Row(SnapshotOf(*p, "start"), c.row), c.shown) << c.exercise[0];
    EXPECT_EQ(run.counts.itemCount, c.items) << c.exercise[0];
  }
}

TEST(AccentedWords, TheNumberedClozeListsWholeWordsInFrenchOrder) {
  auto p = Keyboard(Script().Snap("start").Key("Esc"));
  const RoutineRun run = RunRoutine(*p, Lesson({"&E", "4", "O"}));
  ASSERT_TRUE(run.returned) << p->Report();
  const Snapshot& start = SnapshotOf(*p, "start");
  // É sorts as a plain E, so École and Éloïse fall between chantent and Noël; by byte value they
  // would come last.
  EXPECT_EQ(Row(start, 3), "  01 chantent        02 École           03 Éloïse          04 Noël");
}

TEST(AccentedWords, TheTypedClozeTakesAWordWithItsCapital) {
  // No Enter between the words: a filled gap passes the typing on to the next one.
  auto p = Keyboard(Script().Type("Noël").Type("Éloïse").Snap("two").Key("Esc"));
  const RoutineRun run = RunRoutine(*p, Lesson({"&E", "4", "N"}));
  ASSERT_TRUE(run.returned) << p->Report();
  EXPECT_EQ(Row(SnapshotOf(*p, "two"), 3), " Noël et Éloïse ________ à l'_____.");
}

TEST(AccentedWords, TheWordListExerciseListsWholeWordsInFrenchOrder) {
  // One page: the list stays without a wait.
  auto p = Keyboard(Script());
  const RoutineRun run = RunRoutine(*p, Lesson({"&Y"}));
  ASSERT_TRUE(run.returned) << p->Report();
  std::vector<std::string> shown;
  for (int row = 3; row <= 9; ++row) shown.push_back(Row(p->Current(), row));
  // Short words are listed too, and l' keeps its apostrophe as an entry apart from École.
  EXPECT_EQ(shown, (std::vector<std::string>{" à", " chantent", " École", " Éloïse", " et", " l'",
                                             " Noël"}));
}

}  // namespace
}  // namespace ombi
