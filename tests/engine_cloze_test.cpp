// LACUNAIRE 1 and 2 run as the student's runner runs them, on the headless
// platform: the screens, the results and the help counted.
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "shared/platform/Cp850.h"
#include "shared/platform/ScriptedPlatform.h"
#include "tests/support/AnswerField.h"
#include "tests/support/Scenario.h"

namespace ombi {
namespace {

using support::AllAttr;
using support::Keyboard;
using support::RoutineRun;
using support::RunRoutine;
using support::RunScene;
using support::SnapshotOf;
using support::TrimRight;

// The attributes of the colour roles with the default colours.
struct Roles {
  // DefaultRoles fills these fields by position, so their order must stay the same as in its list.
  uint8_t normal = 0, inverse = 0, highlight = 0, bright = 0, alert = 0;
};
Roles DefaultRoles() {
  return {DefaultRoleAttr(kRoleNormal), DefaultRoleAttr(kRoleInverse),
          DefaultRoleAttr(kRoleHighlight), DefaultRoleAttr(kRoleBright),
          DefaultRoleAttr(kRoleAlert)};
}

// Words of four letters or more are gaps: chat dort chien aboie, numbered
// in the sorted list 01 aboie, 02 chat, 03 chien, 04 dort.
const std::vector<std::string> kCat = {"[Le chat]", "Le chat dort sur le lit. Le chien aboie.",
                                       "*",         "&E",
                                       "4",         "O",
                                       "&E",        "4",
                                       "N",         "&E",
                                       "4",         "X",
                                       "&Z"};

// Screen rows of the numbered cloze on kCat: the list, its rule, the title
// and the text.
constexpr int kListRow = 3, kRuleRow = 4, kTitleRow = 5, kTextRow = 6;
// Screen columns of the gaps in "Le chat dort sur le lit. Le chien aboie."
// with all words shown (the first gap's column does not move).
constexpr int kGap1 = 5;

// Repeats a whole string, because the rule character takes several bytes in UTF-8 and the fill
// constructor of std::string repeats a single char.
std::string Repeat(const std::string& s, int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += s;
  return r;
}

// The numbers are typed in the order of the text, not of the list: 2 chat, 4 dort, 3 chien, 1
// aboie. A single digit needs Enter to end the two-column field. The third argument of RunRoutine
// picks the exercise of kCat, here the one with the flag O.
TEST(NumberedCloze, ListRuleTitleAndGapsThenEveryNumberRight) {
  const Roles roles = DefaultRoles();
  Script s;
  s.Snap("start").Type("2").Key("Enter").Snap("one").Type("4").Key("Enter");
  s.Type("3").Key("Enter").Type("1").Key("Enter");
  auto p = Keyboard(std::move(s));
  const RoutineRun run = RunRoutine(*p, kCat, 1);
  ASSERT_TRUE(run.returned) << p->Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  EXPECT_EQ(run.counts.itemCount, 4);
  EXPECT_EQ(run.counts.timeAllowance, 40);
  EXPECT_EQ(run.help, 0);
  EXPECT_TRUE(p->Tones().empty());

  const Snapshot& start = SnapshotOf(*p, "start");
  EXPECT_EQ(TrimRight(start.Row(kListRow)),
            "  01 aboie           02 chat            03 chien           04 dort");
  EXPECT_EQ(start.Row(kRuleRow), " " + Repeat("─", 78) + " ");
  EXPECT_EQ(TrimRight(start.Row(kTitleRow)), " Le chat");
  // The open field shows two blanks where the waiting gaps show two underscores. That is why four
  // spaces follow Le: the blank before the field, its two columns and the blank after it.
  EXPECT_EQ(TrimRight(start.Row(kTextRow)), " Le    __ sur le lit. Le __ __.");
  EXPECT_TRUE(AllAttr(start, kGap1, kTextRow, 2, roles.inverse));  // the first field
  // The length counts screen columns, not bytes: each accented letter is one of the 45, though it
  // takes two bytes in UTF-8.
  EXPECT_EQ(start.Text(7, 24, 45), "Compléter avec les numéros des mots manquants");

  // A right number: the word in the text, its number in the list in role 2.
  const Snapshot& one = SnapshotOf(*p, "one");
  // The four letters of chat replace a gap of two columns, so the rest of the text moves two
  // columns to the right and the next field opens at column 10.
  EXPECT_EQ(TrimRight(one.Row(kTextRow)), " Le chat    sur le lit. Le __ __.");
  EXPECT_TRUE(AllAttr(one, kGap1, kTextRow, 4, roles.bright));
  EXPECT_TRUE(AllAttr(one, 22, kListRow, 2, roles.highlight));
  EXPECT_TRUE(AllAttr(one, 3, kListRow, 2, roles.normal));

  const Snapshot end = p->Current();
  EXPECT_EQ(TrimRight(end.Row(kTextRow)), " Le chat dort sur le lit. Le chien aboie.");
  EXPECT_TRUE(AllAttr(end, 30, kTextRow, 5, roles.bright));  // chien
  // The numbers of the four entries stand 19 columns apart, and each one must have changed role
  // once its word is found.
  for (int col : {3, 22, 41, 60}) EXPECT_TRUE(AllAttr(end, col, kListRow, 2, roles.highlight));
}

// Gap 1 gets 3 in place of 2 and the pass still goes on through the other three gaps. Only then
// does a second pass open gap 1 again.
TEST(NumberedCloze, AWrongNumberShowsInAlertAndIsAskedAgainAfterTheTone) {
  const Roles roles = DefaultRoles();
  Script s;
  s.Type("3").Key("Enter").Snap("wrong").Type("4").Key("Enter").Type("3").Key("Enter");
  // Two digits fill the field and end it, so 02 needs no Enter, unlike the single digits before
  // it.
  s.Type("1").Key("Enter").Snap("again").Type("02");
  auto p = Keyboard(std::move(s));
  const RoutineRun run = RunRoutine(*p, kCat, 1);
  ASSERT_TRUE(run.returned) << p->Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  EXPECT_EQ(run.counts.itemCount, 4);
  EXPECT_EQ(run.help, 0);

  const Snapshot& wrong = SnapshotOf(*p, "wrong");
  EXPECT_EQ(wrong.Text(kGap1, kTextRow, 2), "03");
  EXPECT_TRUE(AllAttr(wrong, kGap1, kTextRow, 2, roles.alert));
  EXPECT_TRUE(AllAttr(wrong, 3, kListRow, 2, roles.normal));  // 1 aboie is not found
  // The next pass starts with the tone and asks the wrong gap only.
  const Snapshot& again = SnapshotOf(*p, "again");
  EXPECT_FALSE(p->Tones().empty());
  // The time of the first tone is compared with that of the snapshot, which proves that the tone
  // came before the gap was asked again and not after the last answer.
  EXPECT_LT(p->Tones().front().atMs, again.atMs);
  EXPECT_TRUE(AllAttr(again, kGap1, kTextRow, 2, roles.inverse));
  // The wrong number stays in the reopened field as a blank and a 3, while the judged gap showed
  // it as 03. The gap keeps its two columns, so dort starts at column 8.
  EXPECT_EQ(TrimRight(again.Row(kTextRow)), " Le  3 dort sur le lit. Le chien aboie.");
  EXPECT_EQ(TrimRight(p->Current().Row(kTextRow)), " Le chat dort sur le lit. Le chien aboie.");
}

TEST(NumberedCloze, HelpPutsTheNumberAndCountsOnlyWhenTheTypedOneDiffers) {
  // F1 on the empty field (two blanks) counts one help; F1 after the right
  // number counts none.
  Script s;
  // F1 both fills the field and ends it: no Enter follows it in the script, and the next digit
  // already belongs to the next gap. The first F1 gives chat, the second comes after a 4 that was
  // right for dort.
  s.Key("F1").Snap("helped").Type("4").Key("F1").Type("3").Key("Enter").Type("1").Key("Enter");
  auto p = Keyboard(std::move(s));
  const RoutineRun run = RunRoutine(*p, kCat, 1);
  ASSERT_TRUE(run.returned) << p->Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  EXPECT_EQ(run.help, 1);
  EXPECT_EQ(TrimRight(SnapshotOf(*p, "helped").Row(kTextRow)), " Le chat    sur le lit. Le __ __.");
}

// One gap is answered before Esc, yet the counts are those of a full run: 4 items and an allowance
// of 40. They depend on the gaps put on the screen and not on the answers given.
TEST(NumberedCloze, EscapeAbandonsWithTheCountsOfTheGapsDrawn) {
  auto p = Keyboard(Script().Type("2").Key("Enter").Key("Esc"));
  const RoutineRun run = RunRoutine(*p, kCat, 1);
  ASSERT_TRUE(run.returned) << p->Report();
  EXPECT_EQ(run.result, RoutineResult::Abandoned);
  EXPECT_EQ(run.counts.itemCount, 4);
  EXPECT_EQ(run.counts.timeAllowance, 40);
}

// The platform is made directly here, without Keyboard(). The routine then shows the prompt for
// clicking on a word, where the keyboard tests see the prompt for typing numbers.
TEST(NumberedCloze, WithTheMouseAClickOnTheListFillsTheGapAndAClickOnAGapMovesThere) {
  const Roles roles = DefaultRoles();
  Script s;
  s.Snap("start").Click(22, kListRow).Snap("clicked");  // 2 chat
  s.Click(31, kTextRow).Snap("moved");                  // the last gap (aboie)
  s.Type("1").Key("Enter").Snap("back");                // then on with gap 2
  // A click on a solved gap must leave the field where it is. If it moved there, the 4 typed next
  // would go to chat and not to dort.
  s.Click(kGap1, kTextRow).Snap("solved");              // chat is right: nothing moves
  s.Type("4").Key("Enter").Type("3").Key("Enter");
  ScriptedPlatform p{std::move(s)};
  const RoutineRun run = RunRoutine(p, kCat, 1);
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  EXPECT_EQ(run.help, 0);
  EXPECT_EQ(SnapshotOf(p, "start").Text(7, 24, 47),
            "Cliquer sur le mot correspondant à chaque blanc");
  const Snapshot& clicked = SnapshotOf(p, "clicked");
  EXPECT_EQ(TrimRight(clicked.Row(kTextRow)), " Le chat    sur le lit. Le __ __.");
  EXPECT_TRUE(AllAttr(clicked, 22, kListRow, 2, roles.highlight));
  // The field stands on the clicked gap: "Le chat __ sur le lit. Le __ __."
  // puts the gaps at columns 10, 28 and 31.
  const Snapshot& moved = SnapshotOf(p, "moved");
  EXPECT_TRUE(AllAttr(moved, 31, kTextRow, 2, roles.inverse));
  // Gap 2 was left without an answer, so it goes back to the look of a waiting gap and is not
  // shown as wrong.
  EXPECT_TRUE(AllAttr(moved, 10, kTextRow, 2, roles.normal));
  const Snapshot& back = SnapshotOf(p, "back");
  // After the last gap is solved the field returns to gap 2 at column 10, the first one in the
  // text that is still open. Aboie has taken the place of its two underscores.
  EXPECT_EQ(TrimRight(back.Row(kTextRow)), " Le chat    sur le lit. Le __ aboie.");
  EXPECT_TRUE(AllAttr(back, 10, kTextRow, 2, roles.inverse));
  EXPECT_TRUE(AllAttr(SnapshotOf(p, "solved"), 10, kTextRow, 2, roles.inverse));
  // The click skipped gaps 2 and 3 in its pass: they were asked all the same.
  EXPECT_EQ(TrimRight(p.Current().Row(kTextRow)), " Le chat dort sur le lit. Le chien aboie.");
}

TEST(NumberedCloze, TenWordsInFourColumnsAndAWideListInThree) {
  // Ten words of four letters or more: columns of 3, 3, 3 and 1 entries,
  // 19 columns apart.
  auto ten = Keyboard(Script().Snap("list").Key("Esc"));
  // The words are already in alphabetical order, so their numbers can be read off the text. Esc is
  // enough to end the run, since only the first screen is checked.
  RunRoutine(*ten, {"alpha bravo charlie delta echo foxtrot golf hotel india juliet.", "*", "&E",
                    "4", "O", "&Z"});
  const Snapshot& list = SnapshotOf(*ten, "list");
  EXPECT_EQ(TrimRight(list.Row(3)),
            "  01 alpha           04 delta           07 golf            10 juliet");
  EXPECT_EQ(TrimRight(list.Row(4)), "  02 bravo           05 echo            08 hotel");
  EXPECT_EQ(TrimRight(list.Row(5)), "  03 charlie         06 foxtrot         09 india");
  // Three rows of entries push the rule down from row 4 to row 6, so the place of the text depends
  // on the height of the list.
  EXPECT_EQ(list.Text(2, 6, 3), "───");
  // A word of 16 characters: three columns, 24 apart, from column 4.
  auto wide = Keyboard(Script().Snap("list").Key("Esc"));
  // With its number and a blank, extraordinairement takes 3 + 18 = 21 columns. That does not fit
  // in columns 19 apart but does in columns 24 apart, and five entries then fill two rows.
  RunRoutine(*wide, {"alpha bravo charlie delta extraordinairement.", "*", "&E", "4", "O", "&Z"});
  const Snapshot& w = SnapshotOf(*wide, "list");
  EXPECT_EQ(TrimRight(w.Row(3)),
            "    01 alpha                03 charlie              05 extraordinairement");
  EXPECT_EQ(TrimRight(w.Row(4)), "    02 bravo                04 delta");
}

// The list holds each word once but the text keeps every place: two entries, three gaps, and three
// items counted. Number 1 is right for both the first gap and the last.
TEST(NumberedCloze, AWordThatComesTwiceGivesTwoGapsOfOneNumber) {
  Script s;
  s.Snap("start").Type("1").Key("Enter").Type("2").Key("Enter").Type("1").Key("Enter");
  auto p = Keyboard(std::move(s));
  const RoutineRun run = RunRoutine(*p, {"Le chat voit le chat.", "*", "&E", "4", "O", "&Z"});
  ASSERT_TRUE(run.returned) << p->Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  EXPECT_EQ(run.counts.itemCount, 3);
  EXPECT_EQ(TrimRight(SnapshotOf(*p, "start").Row(3)), "  01 chat            02 voit");
  // This lesson has no title, so the text starts right below the rule, on row 5 and not on row 6.
  EXPECT_EQ(TrimRight(p->Current().Row(5)), " Le chat voit le chat.");
}

// The length 0 makes the exercise read its words from the groups after the flag, each closed by a
// star, with one more star to end them. Block 1 takes chat and block 2 takes chien. Block 3 has no
// group left and takes chat again.
TEST(NumberedCloze, PresetGroupsOnePerBlockAndABlockWithoutOneUsesTheFirstWithItsMarks) {
  const Roles roles = DefaultRoles();
  Script s;
  s.Snap("b1").Type("1").Key("Enter").Snap("wait1").Key("Enter");
  s.Snap("b2").Type("1").Key("Enter").Key("Enter");
  // Number 1 already carries the mark of a found word when block 3 opens, but its gap is still
  // asked and counted, which makes three items in all. No Enter follows the last block, because
  // the routine returns without a pause there.
  s.Snap("b3").Type("1").Key("Enter");
  auto p = Keyboard(std::move(s));
  const RoutineRun run =
      RunRoutine(*p, {"[Un]", "Le chat dort.", "[Deux]", "Le chien court.", "[Trois]",
                      "Le chat court.", "*", "&E", "0", "O", "chat", "*", "chien", "*", "*", "&Z"});
  ASSERT_TRUE(run.returned) << p->Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  EXPECT_EQ(run.counts.itemCount, 3);
  EXPECT_EQ(TrimRight(SnapshotOf(*p, "b1").Row(3)), "  01 chat");
  EXPECT_EQ(TrimRight(SnapshotOf(*p, "b1").Row(6)), " Le    dort.");
  EXPECT_TRUE(SnapshotOf(*p, "wait1").Contains("[ENTREE]"));
  EXPECT_EQ(TrimRight(SnapshotOf(*p, "b2").Row(3)), "  01 chien");
  EXPECT_EQ(TrimRight(SnapshotOf(*p, "b2").Row(5)), " Deux");
  const Snapshot& b3 = SnapshotOf(*p, "b3");
  EXPECT_EQ(TrimRight(b3.Row(3)), "  01 chat");
  EXPECT_TRUE(AllAttr(b3, 3, 3, 2, roles.highlight));  // found in block 1
  EXPECT_EQ(TrimRight(b3.Row(6)), " Le    court.");
}

TEST(NumberedCloze, AListThatLeavesNoRoomForTheTextIsImpossible) {
  std::vector<std::string> lesson;
  std::string line;
  for (int i = 0; i < 70; ++i) {
    // The last two letters make the 70 words distinct, for example motbb for i = 27, since a
    // repeated word would not lengthen the list.
    line += std::string("mot") + static_cast<char>('a' + i / 26) + static_cast<char>('a' + i % 26) +
            " ";
    if (line.size() > 66) lesson.push_back(line), line.clear();
  }
  lesson.push_back(line + "fin.");
  for (const char* l : {"*", "&E", "4", "O", "&Z"}) lesson.push_back(l);
  auto p = Keyboard(Script());
  // Seventy entries in four columns take 18 rows, and with the rule they fill all 19 rows of the
  // work window, 3 to 21. The script is empty because the routine must give up without waiting for
  // a key.
  const RoutineRun run = RunRoutine(*p, lesson);
  ASSERT_TRUE(run.returned) << p->Report();
  EXPECT_EQ(run.result, RoutineResult::Impossible);
  EXPECT_EQ(run.counts.itemCount, 0);
  EXPECT_TRUE(p->Current().Contains("Exercice impossible ..."));
}

TEST(NumberedCloze, ABlockTallerThanTheScreenGoesAPortionAtATime) {
  // Twenty sentences of one row each: the list and its rule leave rows 3 to
  // 19 of the work window, so seventeen come first and three after [ENTREE].
  std::vector<std::string> lesson(
      20, "Le chat dort sur le lit de la maison avec son ami le vieux chien gris.");
  for (const char* l : {"*", "&E", "0", "O", "chat", "*", "*", "&Z"}) lesson.push_back(l);
  Script s;
  // The seventeen gaps of the first portion must all be filled before the pause comes. The Enter
  // after the snapshot passes that pause, and the last three numbers go to the second portion.
  for (int i = 0; i < 17; ++i) s.Type("1").Key("Enter");
  s.Snap("first").Key("Enter").Snap("second");
  for (int i = 0; i < 3; ++i) s.Type("1").Key("Enter");
  auto p = Keyboard(std::move(s));
  const RoutineRun run = RunRoutine(*p, lesson);
  ASSERT_TRUE(run.returned) << p->Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  EXPECT_EQ(run.counts.itemCount, 20);
  const Snapshot& first = SnapshotOf(*p, "first");
  EXPECT_TRUE(first.Contains("[ENTREE]"));
  EXPECT_EQ(first.Text(2, 21, 7), "Le chat");  // the seventeenth sentence, on the last row
  const Snapshot& second = SnapshotOf(*p, "second");
  // The list is shown above the second portion too, so the text again starts on row 5. That row is
  // blank here because of the line-end mark, and sentences 18 to 20 stand on rows 6 to 8.
  EXPECT_EQ(TrimRight(second.Row(3)), "  01 chat");
  // Each sentence but the first begins with the line-end mark: a new row.
  EXPECT_EQ(TrimRight(second.Row(5)), "");
  EXPECT_EQ(second.Text(2, 6, 5), "Le   ");
  EXPECT_EQ(second.Text(2, 8, 5), "Le __");
  EXPECT_EQ(TrimRight(second.Row(9)), "");
  EXPECT_EQ(TrimRight(p->Current().Row(8)),
            " Le chat dort sur le lit de la maison avec son ami le vieux chien gris.");
}

// LACUNAIRE 2 on kCat: the text from the top left of the work window.
constexpr int kTypedTitleRow = 3, kTypedTextRow = 4;

// In this exercise the answers are the words themselves, in the order of the text. No Enter is
// needed, since each word fills its field and so opens the next one.
TEST(TypedCloze, MasksFromTheTopLeftThenEveryWordTyped) {
  const Roles roles = DefaultRoles();
  Script s;
  s.Snap("start").Type("chat").Snap("one").Type("dort").Type("chien").Type("aboie");
  auto p = Keyboard(std::move(s));
  const RoutineRun run = RunRoutine(*p, kCat, 2);
  ASSERT_TRUE(run.returned) << p->Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  // The items are letters here and not gaps: 4 + 4 + 5 + 5 = 18.
  EXPECT_EQ(run.counts.itemCount, 4 + 4 + 5 + 5);
  // Each gap allows half its letters, rounded down, plus 5: 4 / 2 + 5 and 5 / 2 + 5 both give 7.
  EXPECT_EQ(run.counts.timeAllowance, 7 + 7 + 7 + 7);
  EXPECT_EQ(run.help, 0);
  const Snapshot& start = SnapshotOf(*p, "start");
  EXPECT_EQ(TrimRight(start.Row(kTypedTitleRow)), " Le chat");
  // Each mask is as wide as its word, so nothing moves when a gap is filled and the same columns
  // hold in every snapshot of this text.
  EXPECT_EQ(TrimRight(start.Row(kTypedTextRow)), " Le ____ ____ sur le lit. Le _____ _____.");
  EXPECT_TRUE(AllAttr(start, 5, kTypedTextRow, 4, roles.inverse));
  EXPECT_EQ(start.Text(7, 24, 44), "Compléter les blancs avec les mots manquants");
  // A field ends by itself at its last letter; the next one opens.
  const Snapshot& one = SnapshotOf(*p, "one");
  EXPECT_EQ(TrimRight(one.Row(kTypedTextRow)), " Le chat ____ sur le lit. Le _____ _____.");
  // A typed word that has not been judged yet is in the highlight role. It turns bright only when
  // the pass closes, so this is not a sign that chat is right.
  EXPECT_TRUE(AllAttr(one, 5, kTypedTextRow, 4, roles.highlight));
  EXPECT_TRUE(AllAttr(one, 10, kTypedTextRow, 4, roles.inverse));
  // The pass that finds every word right shows them in role 3.
  const Snapshot end = p->Current();
  EXPECT_EQ(TrimRight(end.Row(kTypedTextRow)), " Le chat dort sur le lit. Le chien aboie.");
  for (int col : {5, 10}) EXPECT_TRUE(AllAttr(end, col, kTypedTextRow, 4, roles.bright));
  EXPECT_TRUE(AllAttr(end, 30, kTypedTextRow, 5, roles.bright));
  EXPECT_TRUE(p->Tones().empty());
}

TEST(TypedCloze, AWrongWordShowsInAlertWithTheToneAndIsAskedAgain) {
  const Roles roles = DefaultRoles();
  Script s;
  // Filling the last gap closes the pass and judges all four words. Only dort is then asked again,
  // so a single word ends the run.
  s.Type("chat").Type("dors").Type("chien").Type("aboie").Snap("again").Type("dort");
  auto p = Keyboard(std::move(s));
  const RoutineRun run = RunRoutine(*p, kCat, 2);
  ASSERT_TRUE(run.returned) << p->Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  EXPECT_EQ(run.help, 0);
  EXPECT_EQ(run.counts.itemCount, 18);
  const Snapshot& again = SnapshotOf(*p, "again");
  EXPECT_FALSE(p->Tones().empty());
  EXPECT_LT(p->Tones().front().atMs, again.atMs);
  EXPECT_TRUE(AllAttr(again, 5, kTypedTextRow, 4, roles.bright));
  EXPECT_TRUE(AllAttr(again, 10, kTypedTextRow, 4, roles.inverse));  // dors, asked again
  // The wrong letters stay in the reopened field, and the new word is typed over them from the
  // first column.
  EXPECT_EQ(again.Text(10, kTypedTextRow, 4), "dors");
  EXPECT_TRUE(AllAttr(again, 30, kTypedTextRow, 5, roles.bright));
}

TEST(TypedCloze, WithoutTheFlagNAWrongWordSoundsNoTone) {
  Script s;
  s.Type("chat").Type("dors").Type("chien").Type("aboie").Type("dort");
  auto p = Keyboard(std::move(s));
  // The third exercise of kCat has the flag X. It runs as a typed cloze, like the one with N, and
  // takes the same wrong word without the tone.
  const RoutineRun run = RunRoutine(*p, kCat, 3);
  ASSERT_TRUE(run.returned) << p->Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  EXPECT_TRUE(p->Tones().empty());
}

TEST(TypedCloze, EnterCommitsWhatIsTypedAndStartsTheNextPass) {
  const Roles roles = DefaultRoles();
  Script s;
  // Enter in the middle of dort judges the gaps at once, before chien and aboie were reached. The
  // next pass opens at dort, the first gap that is not right.
  s.Type("chat").Type("do").Key("Enter").Snap("committed").Type("dort").Type("chien").Type("aboie");
  auto p = Keyboard(std::move(s));
  const RoutineRun run = RunRoutine(*p, kCat, 2);
  ASSERT_TRUE(run.returned) << p->Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  const Snapshot& c = SnapshotOf(*p, "committed");
  EXPECT_TRUE(AllAttr(c, 5, kTypedTextRow, 4, roles.bright));  // chat, right
  EXPECT_EQ(c.Text(10, kTypedTextRow, 4), "do__");             // asked again
  EXPECT_TRUE(AllAttr(c, 10, kTypedTextRow, 4, roles.inverse));
  // An empty gap is left out of the judging, so it keeps its mask in the normal role and must not
  // be marked as an error.
  EXPECT_EQ(c.Text(30, kTypedTextRow, 5), "_____");  // untouched: not wrong
  EXPECT_TRUE(AllAttr(c, 30, kTypedTextRow, 5, roles.normal));
  EXPECT_FALSE(p->Tones().empty());  // "do__" was a wrong word at Enter
}

TEST(TypedCloze, HelpRevealsTheLetterAtTheCursorAndTheFieldStaysOpen) {
  Script s;
  // The first F1 gives the c of chat, and hat completes it. The next two give the d and the o of
  // dort, and rt completes it. Each letter given counts as one help, which makes 3.
  s.Key("F1").Snap("helped").Type("hat").Key("F1").Key("F1").Type("rt").Type("chien").Type("aboie");
  auto p = Keyboard(std::move(s));
  const RoutineRun run = RunRoutine(*p, kCat, 2);
  ASSERT_TRUE(run.returned) << p->Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  EXPECT_EQ(run.help, 3);
  EXPECT_EQ(SnapshotOf(*p, "helped").Text(5, kTypedTextRow, 4), "c___");
}

TEST(TypedCloze, EscapeAbandons) {
  auto p = Keyboard(Script().Type("chat").Key("Esc"));
  const RoutineRun run = RunRoutine(*p, kCat, 2);
  ASSERT_TRUE(run.returned) << p->Report();
  EXPECT_EQ(run.result, RoutineResult::Abandoned);
  // As in the numbered cloze, the count covers all the gaps drawn, 18 letters, though only the
  // four of chat were typed.
  EXPECT_EQ(run.counts.itemCount, 18);
}

TEST(TypedCloze, AnApostropheStaysInViewInTheGapAndTheField) {
  Script s;
  // The field stops before the apostrophe after seven letters. The Right key steps over it, and
  // hui fills the rest. That step is not counted as help.
  s.Snap("start").Type("aujourd").Snap("field").Key("Right").Type("hui");
  auto p = Keyboard(std::move(s));
  const RoutineRun run = RunRoutine(*p, {"Il pleut aujourd'hui.", "*", "&E", "6", "N", "&Z"});
  ASSERT_TRUE(run.returned) << p->Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  // The apostrophe counts as a character of the word: 7 + 1 + 3 = 11, which gives an allowance of
  // 5 + 5 = 10. Pleut has five letters, under the minimum of 6, and stays in the text.
  EXPECT_EQ(run.counts.itemCount, 11);
  EXPECT_EQ(run.counts.timeAllowance, 11 / 2 + 5);
  EXPECT_EQ(TrimRight(SnapshotOf(*p, "start").Row(3)), " Il pleut _______'___.");
  EXPECT_EQ(TrimRight(SnapshotOf(*p, "field").Row(3)), " Il pleut aujourd'___.");
  EXPECT_EQ(run.help, 0);
  EXPECT_EQ(TrimRight(p->Current().Row(3)), " Il pleut aujourd'hui.");
}

// Block 1 takes rows 3 and 4, and after Enter block 2 goes on rows 5 and 6 with block 1 still in
// view. No Enter is scripted after block 2, since the last block has no pause.
TEST(TypedCloze, EachBlockGoesOnBelowThePreviousAfterEnter) {
  Script s;
  s.Type("chat").Type("dort").Snap("wait").Key("Enter").Snap("second").Type("chien").Type("court");
  auto p = Keyboard(std::move(s));
  const RoutineRun run = RunRoutine(
      *p, {"[Un]", "Le chat dort.", "[Deux]", "Le chien court.", "*", "&E", "4", "N", "&Z"});
  ASSERT_TRUE(run.returned) << p->Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  const Snapshot& wait = SnapshotOf(*p, "wait");
  EXPECT_TRUE(wait.Contains("[ENTREE]"));
  EXPECT_EQ(TrimRight(wait.Row(4)), " Le chat dort.");
  const Snapshot& second = SnapshotOf(*p, "second");
  EXPECT_EQ(TrimRight(second.Row(3)), " Un");
  EXPECT_EQ(TrimRight(second.Row(4)), " Le chat dort.");
  EXPECT_EQ(TrimRight(second.Row(5)), " Deux");
  EXPECT_EQ(TrimRight(second.Row(6)), " Le _____ _____.");
  EXPECT_EQ(TrimRight(p->Current().Row(6)), " Le chien court.");
}

// Seventeen one-row sentences with a gap each, after a title.
std::vector<std::string> TallFirstBlock() {
  std::vector<std::string> lesson{"[Un]"};
  for (int i = 0; i < 17; ++i)
    lesson.push_back("Le chat dort sur le lit de la maison avec son ami le vieux chien gris.");
  return lesson;
}

// The title and 17 sentences fill rows 3 to 20, which leaves only row 21. The second block needs
// two rows, one for its title and one for its text, so it must start again at row 3. It has no
// group of its own and uses chat again.
TEST(TypedCloze, ABlockWithoutRoomBelowThePreviousStartsAtTheTop) {
  std::vector<std::string> lesson = TallFirstBlock();
  for (const char* l : {"[Deux]", "Le chat court.", "*", "&E", "0", "N", "chat", "*", "*", "&Z"})
    lesson.push_back(l);
  Script s;
  for (int i = 0; i < 17; ++i) s.Type("chat");
  s.Snap("wait").Key("Enter").Snap("second").Type("chat");
  auto p = Keyboard(std::move(s));
  const RoutineRun run = RunRoutine(*p, lesson);
  ASSERT_TRUE(run.returned) << p->Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  EXPECT_EQ(run.counts.itemCount, 18 * 4);
  const Snapshot& wait = SnapshotOf(*p, "wait");
  EXPECT_EQ(TrimRight(wait.Row(3)), " Un");
  EXPECT_EQ(wait.Text(2, 20, 7), "Le chat");
  const Snapshot& second = SnapshotOf(*p, "second");
  EXPECT_EQ(TrimRight(second.Row(3)), " Deux");
  EXPECT_EQ(TrimRight(second.Row(4)), " Le ____ court.");
  // A blank row 5 proves that the tall first block was wiped and does not show through under the
  // shorter one.
  EXPECT_EQ(TrimRight(second.Row(5)), "");
}

TEST(TypedCloze, ALaterPortionIsDrawnOverTheFirstAndWhatWasLeftBelowIsCleared) {
  std::vector<std::string> lesson(
      20, "Le chat dort sur le lit de la maison avec son ami le vieux chien gris.");
  for (const char* l : {"*", "&E", "0", "N", "chat", "*", "*", "&Z"}) lesson.push_back(l);
  Script s;
  // Without a list or a title the text has rows 3 to 21, so 19 sentences fit in the first portion.
  // The second follows at once: unlike in the numbered cloze, the script has no Enter between the
  // two.
  for (int i = 0; i < 19; ++i) s.Type("chat");
  s.Snap("second").Type("chat");
  auto p = Keyboard(std::move(s));
  const RoutineRun run = RunRoutine(*p, lesson);
  ASSERT_TRUE(run.returned) << p->Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  EXPECT_EQ(run.counts.itemCount, 20 * 4);
  const Snapshot& second = SnapshotOf(*p, "second");
  // The twentieth sentence begins with its line-end mark: on row 2 of the window.
  EXPECT_EQ(TrimRight(second.Row(3)), "");
  EXPECT_EQ(second.Text(2, 4, 8), "Le ____ ");
  // Only the twentieth sentence is drawn in this portion, so every row below it must have lost the
  // sentence it held before.
  for (int r = 5; r <= 21; ++r) EXPECT_EQ(TrimRight(second.Row(r)), "") << r;
}

TEST(TypedCloze, WithTheMouseAClickOnAnotherGapMovesTheFieldThere) {
  const Roles roles = DefaultRoles();
  Script s;
  // Column 37 is the second letter of the gap that starts at column 36. The field still opens at
  // its first column, so the whole word can be typed.
  s.Click(37, kTypedTextRow).Snap("moved").Type("aboie").Snap("after");
  s.Type("chat").Type("dort").Type("chien");
  ScriptedPlatform p{std::move(s)};
  const RoutineRun run = RunRoutine(p, kCat, 2);
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  EXPECT_TRUE(AllAttr(SnapshotOf(p, "moved"), 36, kTypedTextRow, 5, roles.inverse));
  // The last gap closes the pass; the next pass starts from the first gap.
  const Snapshot& after = SnapshotOf(p, "after");
  EXPECT_TRUE(AllAttr(after, 36, kTypedTextRow, 5, roles.bright));
  // The first three gaps were still empty when the pass closed. They are asked from the first one
  // on, with chat, dort and chien typed in that order.
  EXPECT_TRUE(AllAttr(after, 5, kTypedTextRow, 4, roles.inverse));
  EXPECT_EQ(TrimRight(p.Current().Row(kTypedTextRow)), " Le chat dort sur le lit. Le chien aboie.");
}

TEST(NumberedCloze, LeftAtTheStartOfAFieldGoesBackToTheNearestGapNotRight) {
  const Roles roles = DefaultRoles();
  Script s;
  // Gap 1 gets a wrong 3 and gap 2 a right 4, so the field is on gap 3 when Left is pressed. After
  // 02 corrects gap 1, the field skips dort again and the 3 goes to chien.
  s.Type("3").Key("Enter").Type("4").Key("Enter").Key("Left").Snap("back");
  s.Type("02").Type("3").Key("Enter").Type("1").Key("Enter");
  auto p = Keyboard(std::move(s));
  const RoutineRun run = RunRoutine(*p, kCat, 1);
  ASSERT_TRUE(run.returned) << p->Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  // Gap 2 (dort) is right: Left from gap 3 skips it and lands on gap 1.
  const Snapshot& back = SnapshotOf(*p, "back");
  EXPECT_TRUE(AllAttr(back, kGap1, kTextRow, 2, roles.inverse));
  EXPECT_EQ(TrimRight(back.Row(kTextRow)), " Le  3 dort sur le lit. Le __ __.");
}

TEST(TypedCloze, LeftAtTheStartOfAFieldGoesBackToTheNearestGapNotRight) {
  const Roles roles = DefaultRoles();
  Script s;
  // The first three Right keys move over the letters of chat and the fourth leaves the field for
  // the next gap. The word is kept without being typed again.
  s.Type("chat").Key("Left").Snap("back").Key("Right").Key("Right").Key("Right").Key("Right");
  s.Type("dort").Type("chien").Type("aboie");
  auto p = Keyboard(std::move(s));
  const RoutineRun run = RunRoutine(*p, kCat, 2);
  ASSERT_TRUE(run.returned) << p->Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  // Nothing is committed before Enter or the last gap: gap 1 is not right yet.
  const Snapshot& back = SnapshotOf(*p, "back");
  EXPECT_TRUE(AllAttr(back, 5, kTypedTextRow, 4, roles.inverse));
  EXPECT_EQ(back.Text(5, kTypedTextRow, 4), "chat");
}

TEST(TypedCloze, AWordLongerThanATokenIsAskedAsTheTokenKeepsIt) {
  // Tokens keep 20 characters: the gap and its field are 20 wide.
  auto p = Keyboard(Script().Snap("start").Type("anticonstitutionnell"));
  const RoutineRun run =
      RunRoutine(*p, {"Il parle anticonstitutionnellement.", "*", "&E", "10", "N", "&Z"});
  ASSERT_TRUE(run.returned) << p->Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  EXPECT_EQ(TrimRight(SnapshotOf(*p, "start").Row(3)), " Il parle " + std::string(20, '_') + ".");
  EXPECT_EQ(run.counts.itemCount, 20);
}

// Two sentences of three lines with twenty words each make 120 gaps wanted. The first 100 are
// made, which gives 200 letters, and the last line of the text is shown in full.
TEST(TypedCloze, APortionHoldsAHundredGapsAndShowsFurtherWordsAsTheyAre) {
  std::vector<std::string> lesson;
  for (int sentence = 0; sentence < 2; ++sentence)
    for (int line = 0; line < 3; ++line) {
      std::string l;
      for (int i = 0; i < 20; ++i) l += "ab ";
      // The stop takes the place of the last blank, so each sentence ends with its third line and
      // has 60 words.
      if (line == 2) l.back() = '.';
      lesson.push_back(l);
    }
  for (const char* l : {"*", "&E", "2", "N", "&Z"}) lesson.push_back(l);
  auto p = Keyboard(Script().Snap("start").Key("Esc"));
  const RoutineRun run = RunRoutine(*p, lesson);
  ASSERT_TRUE(run.returned) << p->Report();
  EXPECT_EQ(run.counts.itemCount, 100 * 2);
  const Snapshot& start = SnapshotOf(*p, "start");
  std::string gaps;
  for (int i = 0; i < 20; ++i) gaps += " __";
  EXPECT_EQ(TrimRight(start.Row(3)), gaps);
  // The last line of the text: twenty words, the hundred-and-first on.
  EXPECT_TRUE(start.Contains("ab ab ab ab ab ab ab ab ab ab ab ab ab ab ab ab ab ab ab ab."));
}

// A token keeps at most 20 characters, so a minimum of 30 can match no word. Both kinds of cloze
// must then show the text and complete with no key pressed, hence the empty script.
TEST(ClozeWithoutGaps, ATextWithoutAWordLongEnoughRunsThroughWithNoItem) {
  for (const char* flag : {"O", "N"}) {
    SCOPED_TRACE(flag);
    auto p = Keyboard(Script());
    const RoutineRun run = RunRoutine(*p, {"Le chat dort.", "*", "&E", "30", flag, "&Z"});
    ASSERT_TRUE(run.returned) << p->Report();
    EXPECT_EQ(run.result, RoutineResult::Completed);
    EXPECT_EQ(run.counts.itemCount, 0);
    EXPECT_TRUE(p->Current().Contains("Le chat dort."));
  }
}

// A length of -2 works like 0: the gaps come from the group of words after the flag. Chat is not
// in the group and stays in the text, although it is longer than two letters.
TEST(TypedCloze, ANegativeMinimumLengthReadsTheLists) {
  auto p = Keyboard(Script().Snap("start").Type("chien"));
  const RoutineRun run =
      RunRoutine(*p, {"Le chat et le chien.", "*", "&E", "-2", "N", "chien", "*", "*", "&Z"});
  ASSERT_TRUE(run.returned) << p->Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  EXPECT_EQ(TrimRight(SnapshotOf(*p, "start").Row(3)), " Le chat et le _____.");
}

}  // namespace
}  // namespace ombi
