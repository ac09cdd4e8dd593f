// VOYELLES and CONSONNES, PREMIERE LETTRE and PREM/DERN LETTRES run as the
// student's runner runs them: the holes on the screen, the letter fields,
// the results and the help counted.
#include <gtest/gtest.h>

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

// One exercise of each kind and variant on one sentence.
const std::vector<std::string> kEyes = {"[Les yeux]", "Le pays a des yeux.",
                                        "*",          "&I",
                                        "1",          "O",
                                        "&I",         "1",
                                        "N",          "&J",
                                        "2",          "&N",
                                        "2",          "&I",
                                        "1",          "X",
                                        "&Z"};
// A one-line title takes the first row of the window and the text the next one. Lessons without a
// title have their text on row 3. Text starts at column 2, hence the leading blank in the expected
// rows.
constexpr int kTitleRow = 3, kTextRow = 4;

// The text with its holes on the first screen, and the results.
struct HoleCase {
  // Counted from 1 in the order of the lesson's "&" lines: 1 and 2 are the vowels and consonants
  // of I, 3 is J, 4 is N.
  int exercise;
  const char* shown;
  // Counts hidden letters and not groups: "p__s" adds 2.
  int items;
};

class HoleDisplay : public ::testing::TestWithParam<HoleCase> {};

// Escape is the first key, so the counts checked at the end must already be set when the text is
// shown, and must survive an abandoned run. The time allowance equals the number of items for
// these kinds.
TEST_P(HoleDisplay, TheTextWithItsHolesThenEscape) {
  const HoleCase& c = GetParam();
  auto p = Keyboard(Script().Snap("start").Key("Esc"));
  const RoutineRun run = RunRoutine(*p, kEyes, c.exercise);
  ASSERT_TRUE(run.returned) << p->Report();
  const Snapshot& start = SnapshotOf(*p, "start");
  EXPECT_EQ(TrimRight(start.Row(kTitleRow)), " Les yeux");
  EXPECT_EQ(TrimRight(start.Row(kTextRow)), std::string(" ") + c.shown);
  EXPECT_EQ(start.Text(7, 24, 69),
            "Compléter les lettres manquantes               [ENTREE] pour terminer");
  EXPECT_EQ(run.result, RoutineResult::Abandoned);
  EXPECT_EQ(run.counts.itemCount, c.items);
  EXPECT_EQ(run.counts.timeAllowance, c.items);
}

// Y is a consonant at the start of a word and a vowel inside it.
INSTANTIATE_TEST_SUITE_P(
    MissingLetters, HoleDisplay,
    ::testing::Values(HoleCase{1, "L_ p__s _ d_s y__x.", 7},    // e, ay, a, e, eu
                      HoleCase{2, "_e _ay_ a _e_ _eu_.", 7},    // L, p, s, d, s, y, x
                      HoleCase{3, "L_ p___ a d__ y___.", 9},    // e, ays, es, eux
                      HoleCase{4, "__ _ay_ a _e_ _eu_.", 8}));  // two holes a word

TEST(VowelsOrConsonants, EveryHoleFilledThenEnterEndsTheExercise) {
  // The colours tell the state of a hole: inverse for the one being filled, bright for a letter
  // found right. Letters that were in view from the start keep the normal role.
  const uint8_t bright = DefaultRoleAttr(kRoleBright), inverse = DefaultRoleAttr(kRoleInverse);
  Script s;
  // The "b" is refused and takes no place, so the "e" after it still goes into the first hole.
  // Groups such as "ay" are typed straight through, and the cursor goes on to the next hole by
  // itself.
  s.Snap("start").Type("b").Type("e").Type("ay").Type("a").Type("e").Type("eu").Snap("typed");
  s.Key("Enter");
  auto p = Keyboard(std::move(s));
  const RoutineRun run = RunRoutine(*p, kEyes, 1);
  ASSERT_TRUE(run.returned) << p->Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  EXPECT_EQ(run.help, 0);
  const Snapshot& start = SnapshotOf(*p, "start");
  EXPECT_TRUE(AllAttr(start, 3, kTextRow, 1, inverse));
  // A consonant in a vowel's hole is refused with the bell.
  EXPECT_EQ(p->Bells(), 1);
  // Every hole right, but nothing ends before Enter.
  EXPECT_EQ(TrimRight(SnapshotOf(*p, "typed").Row(kTextRow)), " Le pays a des yeux.");
  const Snapshot end = p->Current();
  EXPECT_EQ(TrimRight(end.Row(kTextRow)), " Le pays a des yeux.");
  // The seven columns are those of the typed letters, with "L" at column 2: e at 3, ay at 6 and 7,
  // a at 10, e at 13, eu at 17 and 18. Column 2 is checked afterwards as a letter that was given.
  for (int col : {3, 6, 7, 10, 13, 17, 18}) EXPECT_TRUE(AllAttr(end, col, kTextRow, 1, bright));
  EXPECT_TRUE(AllAttr(end, 2, kTextRow, 1, DefaultRoleAttr(kRoleNormal)));
}

// The flag of the fifth exercise is "X", neither O nor N. With no hole there is nothing to wait
// for: the script is empty, without even an Enter, and the run must still return as completed.
TEST(VowelsOrConsonants, AnotherClassHidesNothingAndEndsAtOnce) {
  auto p = Keyboard(Script());
  const RoutineRun run = RunRoutine(*p, kEyes, 5);
  ASSERT_TRUE(run.returned) << p->Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  EXPECT_EQ(run.counts.itemCount, 0);
  EXPECT_EQ(run.counts.timeAllowance, 0);
  EXPECT_EQ(TrimRight(p->Current().Row(kTextRow)), " Le pays a des yeux.");
}

// A "y" standing alone is a consonant: the vowel exercise leaves it in view and the consonant one
// hides it. The vowels are I, a, à, o, i, e, e, é and é, which makes 9 items.
TEST(VowelsOrConsonants, OneLetterWordsAndAccentedVowels) {
  // Cp turns the literal into the CP850 bytes a lesson is made of. Rows read from a snapshot are
  // UTF-8, so the expected rows are plain literals.
  const std::vector<std::string> lesson = {
      Cp("Il y a à boire en été."), "*", "&I", "1", "O", "&I", "1", "N", "&Z"};
  auto vowels = Keyboard(Script()
                             .Snap("start")
                             .Type("I")
                             .Type("a")
                             .Type("à")
                             .Type("oi")
                             .Type("e")
                             .Type("e")
                             .Type("é")
                             .Type("é")
                             .Key("Enter"));
  const RoutineRun v = RunRoutine(*vowels, lesson, 1);
  ASSERT_TRUE(v.returned) << vowels->Report();
  EXPECT_EQ(v.result, RoutineResult::Completed);
  EXPECT_EQ(TrimRight(SnapshotOf(*vowels, "start").Row(3)), " _l y _ _ b__r_ _n _t_.");
  EXPECT_EQ(v.counts.itemCount, 9);
  EXPECT_EQ(TrimRight(vowels->Current().Row(3)), " Il y a à boire en été.");
  auto consonants = Keyboard(Script().Snap("start").Key("Esc"));
  RunRoutine(*consonants, lesson, 2);
  EXPECT_EQ(TrimRight(SnapshotOf(*consonants, "start").Row(3)), " I_ _ a à _oi_e e_ é_é.");
}

TEST(VowelsOrConsonants, AYBetweenVowelsIsAVowel) {
  const std::vector<std::string> lesson = {"Il va payer.", "*", "&I", "1", "O",
                                           "&I",           "1", "N",  "&Z"};
  auto vowels = Keyboard(Script().Snap("start").Type("I").Type("a").Type("aye").Key("Enter"));
  const RoutineRun v = RunRoutine(*vowels, lesson, 1);
  ASSERT_TRUE(v.returned) << vowels->Report();
  EXPECT_EQ(v.result, RoutineResult::Completed);
  EXPECT_EQ(TrimRight(SnapshotOf(*vowels, "start").Row(3)), " _l v_ p___r.");
  EXPECT_EQ(v.counts.itemCount, 5);
  auto consonants = Keyboard(Script().Snap("start").Key("Esc"));
  RunRoutine(*consonants, lesson, 2);
  EXPECT_EQ(TrimRight(SnapshotOf(*consonants, "start").Row(3)), " I_ _a _aye_.");
}

TEST(VowelsOrConsonants, WithTheMouseAClickOnAnotherHoleTakesItNext) {
  const uint8_t inverse = DefaultRoleAttr(kRoleInverse);
  // "L_ p__s _ d_s y__x.": a click on the hole of "yeux" (columns 17 and 18).
  Script s;
  // Column 18 is the second letter of the hole, yet the whole hole, from 17 to 18, becomes the
  // current one and "eu" is typed from its start. After it the cursor goes back to the first hole
  // still open, so the other four are then filled in text order.
  s.Click(18, kTextRow).Snap("moved").Type("eu").Snap("after");
  s.Type("e").Type("ay").Type("a").Type("e").Key("Enter");
  ScriptedPlatform p{std::move(s)};
  const RoutineRun run = RunRoutine(p, kEyes, 1);
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  EXPECT_TRUE(AllAttr(SnapshotOf(p, "moved"), 17, kTextRow, 2, inverse));
  EXPECT_TRUE(AllAttr(SnapshotOf(p, "after"), 3, kTextRow, 1, inverse));  // the next pass
  EXPECT_EQ(TrimRight(p.Current().Row(kTextRow)), " Le pays a des yeux.");
}

// "x" is read like a minimum length of 0: words are chosen from the lists that follow and not by
// their length. That is why "chien", longer than "chat" but not listed, stays whole.
TEST(FirstLetter, AMinimumLengthThatIsNoNumberReadsTheLists) {
  auto p = Keyboard(Script().Snap("start").Type("hat").Key("Enter"));
  const RoutineRun run =
      RunRoutine(*p, {"Le chat et le chien.", "*", "&J", "x", "chat", "*", "*", "&Z"});
  ASSERT_TRUE(run.returned) << p->Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  EXPECT_EQ(TrimRight(SnapshotOf(*p, "start").Row(3)), " Le c___ et le chien.");
  EXPECT_EQ(run.counts.itemCount, 3);
}

TEST(FirstAndLastLetters, ANegativeMinimumLengthReadsTheListsAsZeroDoes) {
  auto p = Keyboard(Script().Snap("start").Key("Esc"));
  RunRoutine(*p, {"Le chat et le chien.", "*", "&N", "-2", "chien", "*", "*", "&Z"});
  EXPECT_EQ(TrimRight(SnapshotOf(*p, "start").Row(3)), " Le chat et le _hie_.");
}

// With a minimum of 5, "maison", "ouvre" and "12h30" are chosen, while "La" and "à" are too short.
// Items count the characters after the first, digits included, so "12h30" gives 4 although only
// its h is hidden. The Right key steps over the "2", which belongs to the field while staying in
// view.
TEST(FirstLetter, KeepsTheFirstCharacterAndDigitsStayInView) {
  auto p = Keyboard(
      Script().Snap("start").Type("aison").Type("uvre").Key("Right").Type("h").Key("Enter"));
  const RoutineRun run = RunRoutine(*p, {Cp("La maison ouvre à 12h30."), "*", "&J", "5", "&Z"});
  ASSERT_TRUE(run.returned) << p->Report();
  EXPECT_EQ(TrimRight(SnapshotOf(*p, "start").Row(3)), " La m_____ o____ à 12_30.");
  EXPECT_EQ(run.counts.itemCount, 5 + 4 + 4);
  EXPECT_EQ(run.result, RoutineResult::Completed);
  EXPECT_EQ(TrimRight(p->Current().Row(3)), Cp850ToUtf8(Cp(" La maison ouvre à 12h30.")));
}

// Length alone does not choose a token: "?!" has two characters but no letter. An apostrophe or a
// hyphen ends a word, so "peut" and "être" each keep their own first letter, and "L'" has no
// letter left to hide after its first.
TEST(FirstLetter, PunctuationTokensElisionsAndHyphensAreNotChosen) {
  auto p = Keyboard(Script().Snap("start").Key("Esc"));
  RunRoutine(*p, {Cp("Quoi ?! L'oiseau peut-être... Bon."), "*", "&J", "2", "&Z"});
  EXPECT_EQ(TrimRight(SnapshotOf(*p, "start").Row(3)), " Q___ ?! L'o_____ p___-ê___... B__.");
}

TEST(FirstAndLastLetters, CapitalsAndElisionsAreHolesToo) {
  const uint8_t alert = DefaultRoleAttr(kRoleAlert), bright = DefaultRoleAttr(kRoleBright);
  Script s;
  // Six keys fill Le, loup and the L of "L'", with Right taking the cursor over the apostrophe,
  // but both capitals are typed small. After Enter the cursor goes from one wrong hole to the
  // other, so two letters "L" are enough and the right answers are not typed again.
  s.Snap("start").Type("lelpl").Key("Right").Type("oe").Key("Enter").Snap("wrong");
  s.Type("L").Type("L").Key("Enter");
  auto p = Keyboard(std::move(s));
  const RoutineRun run = RunRoutine(*p, {"Le loup. L'oie.", "*", "&N", "2", "&Z"});
  ASSERT_TRUE(run.returned) << p->Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  // Le, loup, L', oie: two holes each; the ' of L' is in view.
  EXPECT_EQ(TrimRight(SnapshotOf(*p, "start").Row(3)), " __ _ou_. _'_i_.");
  // Four words of two places each. The apostrophe counts as the second place of "L'", although it
  // is never hidden.
  EXPECT_EQ(run.counts.itemCount, 8);
  EXPECT_EQ(run.help, 0);
  // Wrong letters are no errors: the hole shows them in role 4 and is asked again.
  // The first wrong hole is taken again at once.
  const Snapshot& wrong = SnapshotOf(*p, "wrong");
  EXPECT_EQ(wrong.Text(2, 3, 2), "le");
  EXPECT_TRUE(AllAttr(wrong, 2, 3, 1, DefaultRoleAttr(kRoleInverse)));
  EXPECT_TRUE(AllAttr(wrong, 3, 3, 1, bright));
  EXPECT_EQ(wrong.Text(11, 3, 2), "l'");
  EXPECT_TRUE(AllAttr(wrong, 11, 3, 1, alert));
  EXPECT_TRUE(p->Tones().empty());
  EXPECT_EQ(TrimRight(p->Current().Row(3)), " Le loup. L'oie.");
}

// Each F1 fills one letter, moves the cursor on and adds one to the help: the first gives "L", the
// second "e". Typing then goes on with the l and p of "loup", without repeating the letters
// revealed.
TEST(FirstAndLastLetters, HelpRevealsTheLetterAtTheCursorAndCountsIt) {
  Script s;
  s.Key("F1").Snap("helped").Key("F1").Type("lp").Key("Enter");
  auto p = Keyboard(std::move(s));
  const RoutineRun run = RunRoutine(*p, {"Le loup.", "*", "&N", "2", "&Z"});
  ASSERT_TRUE(run.returned) << p->Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  EXPECT_EQ(run.help, 2);
  EXPECT_EQ(SnapshotOf(*p, "helped").Text(2, 3, 2), "L_");
}

const std::vector<std::string> kThreeBlocks = {"[Un]",    "Le chat dort.",
                                               "[Deux]",  "Le chien court.",
                                               "[Trois]", "Le chat court.",
                                               "*",       "&J",
                                               "0",       "chat",
                                               "*",       "chien",
                                               "*",       "*",
                                               "&Z"};

// Two Enters separate the blocks: the first ends the answer, the second leaves the [ENTREE] wait.
// After the last block one is enough, as nothing follows it. Each block takes a title row and a
// text row, so the three texts stand on rows 4, 6 and 8.
TEST(FirstLetter, PresetListsAndEachBlockBelowThePreviousAfterEnter) {
  Script s;
  s.Snap("b1").Type("hat").Key("Enter").Snap("wait").Key("Enter").Snap("b2").Type("hien");
  s.Key("Enter").Key("Enter").Snap("b3").Type("hat").Key("Enter");
  auto p = Keyboard(std::move(s));
  const RoutineRun run = RunRoutine(*p, kThreeBlocks);
  ASSERT_TRUE(run.returned) << p->Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  // Letters hidden in "chat", "chien" and "chat", summed over the blocks.
  EXPECT_EQ(run.counts.itemCount, 3 + 4 + 3);
  EXPECT_EQ(TrimRight(SnapshotOf(*p, "b1").Row(4)), " Le c___ dort.");
  EXPECT_TRUE(SnapshotOf(*p, "wait").Contains("[ENTREE]"));
  const Snapshot& b2 = SnapshotOf(*p, "b2");
  EXPECT_EQ(TrimRight(b2.Row(4)), " Le chat dort.");
  EXPECT_EQ(TrimRight(b2.Row(5)), " Deux");
  EXPECT_EQ(TrimRight(b2.Row(6)), " Le c____ court.");
  // Block 3 has no list of its own: block 1's chooses chat.
  EXPECT_EQ(TrimRight(SnapshotOf(*p, "b3").Row(8)), " Le c___ court.");
}

TEST(FirstLetter, EscapeEndsAtOnceWithoutTheNextBlock) {
  auto p = Keyboard(Script().Type("hat").Key("Esc"));
  const RoutineRun run = RunRoutine(*p, kThreeBlocks);
  ASSERT_TRUE(run.returned) << p->Report();
  EXPECT_EQ(run.result, RoutineResult::Abandoned);
  EXPECT_FALSE(p->Current().Contains("Deux"));
  // The items are added block by block as each is reached: the 3 of the first block stand, and the
  // 4 and 3 of the others are not counted.
  EXPECT_EQ(run.counts.itemCount, 3);
}

// The bracket opened on the first line closes on the second. Both lines keep a row of their own,
// which pushes the text down to row 5.
TEST(FirstLetter, ATitleOfTwoLinesKeepsItsLineBreak) {
  auto p = Keyboard(Script().Snap("start").Key("Esc"));
  RunRoutine(*p, {"[Le loup", "et l'agneau]", "Le loup dort.", "*", "&J", "2", "&Z"});
  const Snapshot& s = SnapshotOf(*p, "start");
  EXPECT_EQ(TrimRight(s.Row(3)), " Le loup");
  EXPECT_EQ(TrimRight(s.Row(4)), " et l'agneau");
  EXPECT_EQ(TrimRight(s.Row(5)), " L_ l___ d___.");
}

// Sentences of 90 two-letter words: more holes than a block takes.
std::vector<std::string> ManyWords(const std::string& kindLines) {
  // The first block holds 3 sentences of 3 lines of 30 words, 270 words in all, so it has more
  // candidates than the tested limits allow. The second block has just two words, to show whether
  // the count starts afresh.
  std::vector<std::string> lesson{"[Un]"};
  for (int sentence = 0; sentence < 3; ++sentence) {
    for (int line = 0; line < 3; ++line) {
      std::string l;
      for (int i = 0; i < 30; ++i) l += "ab ";
      // Puts the full stop in place of the last blank, so that it touches the word: "ab." and not
      // "ab .".
      if (line == 2) l.back() = '.';
      lesson.push_back(l);
    }
  }
  for (const char* l : {"[Deux]", "ab ab.", "*"}) lesson.push_back(l);
  std::string l;
  // Cuts the kind's lines at each slash: "&J/2" becomes "&J" and "2". The last piece has no slash
  // after it and is added once the loop is over.
  for (char c : kindLines) {
    if (c == '/') {
      lesson.push_back(l);
      l.clear();
    } else {
      l += c;
    }
  }
  lesson.push_back(l);
  lesson.push_back("&Z");
  return lesson;
}

struct LimitCase {
  const char* lines;
  int blockItems;
};

class HoleLimits : public ::testing::TestWithParam<LimitCase> {};

// Escape comes at once, so the count is that of the first block alone. For J and N the numbers
// agree with one check before each word, at 199: J gets there exactly with one hole a word, while
// N stands at 198 after 99 words, takes one more and ends at 200.
TEST_P(HoleLimits, StopChoosingWordsInTheBlock) {
  auto p = Keyboard(Script().Key("Esc"));
  const RoutineRun run = RunRoutine(*p, ManyWords(GetParam().lines));
  ASSERT_TRUE(run.returned) << p->Report();
  EXPECT_EQ(run.counts.itemCount, GetParam().blockItems);
}

// I: 190 holes of one vowel; J: 199 holes of one letter; N: 99 words of two
// holes and one more word that makes 200.
INSTANTIATE_TEST_SUITE_P(MissingLetters, HoleLimits,
                         ::testing::Values(LimitCase{"&I/1/O", 190}, LimitCase{"&J/2", 199},
                                           LimitCase{"&N/2", 200}));

TEST(FirstLetter, TheHoleLimitStartsAgainWithEachBlock) {
  Script s;
  // One letter for each hole allowed in the first block; the 71 words past the limit are in view
  // and need no key. Were the count carried over, the second block would show "ab ab." without
  // holes and add no items.
  for (int i = 0; i < 199; ++i) s.Type("b");
  s.Key("Enter").Key("Enter").Snap("second").Key("Esc");
  auto p = Keyboard(std::move(s));
  const RoutineRun run = RunRoutine(*p, ManyWords("&J/2"));
  ASSERT_TRUE(run.returned) << p->Report();
  EXPECT_EQ(run.result, RoutineResult::Abandoned);
  EXPECT_TRUE(SnapshotOf(*p, "second").Contains("a_ a_."));
  EXPECT_EQ(run.counts.itemCount, 199 + 2);
}

// Each sentence takes one row and has one listed word. Nineteen fit on rows 3 to 21, so the
// twentieth waits for Enter. The lesson has a single block, so this pause comes from the height of
// the window and not from a change of block.
TEST(FirstLetter, ABlockTallerThanTheWindowGoesAScreenfulAtATime) {
  std::vector<std::string> lesson(
      20, "Le chat dort sur le lit de la maison avec son ami le vieux chien gris.");
  for (const char* l : {"*", "&J", "0", "chat", "*", "*", "&Z"}) lesson.push_back(l);
  Script s;
  for (int i = 0; i < 19; ++i) s.Type("hat");
  s.Key("Enter").Snap("wait").Key("Enter").Snap("rest").Type("hat").Key("Enter");
  auto p = Keyboard(std::move(s));
  const RoutineRun run = RunRoutine(*p, lesson);
  ASSERT_TRUE(run.returned) << p->Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  // Three letters of "chat" in each of the twenty sentences: the items of both screenfuls are
  // counted.
  EXPECT_EQ(run.counts.itemCount, 20 * 3);
  const Snapshot& wait = SnapshotOf(*p, "wait");
  EXPECT_TRUE(wait.Contains("[ENTREE]"));
  EXPECT_EQ(wait.Text(2, 21, 7), "Le chat");  // the nineteenth sentence on the last row
  const Snapshot& rest = SnapshotOf(*p, "rest");
  // The sentence left over stands on row 4 with its hole still open, and the row below it is
  // blank.
  EXPECT_EQ(rest.Text(2, 4, 7), "Le c___");
  EXPECT_EQ(TrimRight(rest.Row(5)), "");
}

}  // namespace
}  // namespace ombi
