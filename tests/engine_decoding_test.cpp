// DECRYPTAGE 1 and 2 on the headless platform: the secret alphabet of each
// block, decoding by words with its key, decoding letter by letter.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "shared/Context.h"
#include "shared/engine/CodedText.h"
#include "shared/platform/Cp850.h"
#include "shared/platform/FrameEncoder.h"
#include "shared/platform/Glyph.h"
#include "shared/platform/ScriptedPlatform.h"
#include "tests/support/Scenario.h"
#include "tests/terminal_model.h"

namespace ombi {
namespace {

using support::ExpectImpossible;
using support::RoutineRun;
using support::RunRoutine;
using support::SnapshotOf;
using support::TrimRight;

// Plays short lessons through the decoding exercises and checks the screens, counts, help and
// tones that result. A Script queues keys, clicks and named snapshots; a ScriptedPlatform takes
// it, RunRoutine plays the lesson on that platform, and the checks then read the snapshots by
// name. The work area begins at screen column 2, row 3, so a text without a title starts there.
// Tests of decoding by letters first ask FirstCode for the secret alphabet, because the keys to
// press depend on it. That works only while a fresh context repeats its first draw.
std::string Row(const Snapshot& s, int row) { return TrimRight(s.Row(row)); }

// The characters of a screen row from col, as the cells hold them.
std::string Cells(const Snapshot& s, int col, int row, int len) {
  // One byte per cell, where Text gives UTF-8, so two rows of symbols can be compared code by
  // code. A glyph code above 255 would lose its upper bits in the cast.
  std::string out;
  for (int c = col; c < col + len; ++c) out += static_cast<char>(s.Char(c, row));
  return out;
}

TEST(CodeSymbols, EachKindHasTwentySixSymbolsInIncreasingOrder) {
  for (CodeSymbolSet set : {CodeSymbolSet::Words, CodeSymbolSet::Letters}) {
    const std::string s = CodeSymbols(set);
    ASSERT_EQ(s.size(), 26u);
    // The bytes are compared as unsigned because char may be signed: 0xEF would then be negative
    // and sort before 0x01.
    EXPECT_TRUE(std::is_sorted(s.begin(), s.end(), [](char a, char b) {
      return static_cast<uint8_t>(a) < static_cast<uint8_t>(b);
    }));
    // Sorting lets equal neighbours pass, so the set proves that no symbol occurs twice. Two
    // letters sharing a symbol could not be told apart.
    EXPECT_EQ(std::set<char>(s.begin(), s.end()).size(), 26u);
    // Both sets begin with the same thirteen control codes. None of them is zero, so the string
    // built from the literal keeps all thirteen.
    EXPECT_EQ(s.substr(0, 13), std::string("\x01\x02\x03\x04\x05\x06\x0B\x0C\x0E\x0F\x10\x14\x15"));
    EXPECT_EQ(s.back(), '\xEF');
  }
  // Decoding by letters takes 127 in place of 225.
  EXPECT_NE(CodeSymbols(CodeSymbolSet::Words).find('\xE1'), std::string::npos);
  EXPECT_EQ(CodeSymbols(CodeSymbolSet::Words).find('\x7F'), std::string::npos);
  EXPECT_EQ(CodeSymbols(CodeSymbolSet::Letters).find('\xE1'), std::string::npos);
  // As the order is by code, 127 does not take the place where 225 stood: it comes right after the
  // thirteen shared symbols, at index 13, which is slot 14 of the key row.
  EXPECT_EQ(CodeSymbols(CodeSymbolSet::Letters)[13], '\x7F');
}

TEST(CodeSymbols, EveryLetterGetsADifferentSymbolDrawnAfresh) {
  ScriptedPlatform p{Script()};
  std::string first, second;
  support::RunScene(p, {}, [&](Context& ctx) {
    const std::string symbols = CodeSymbols(CodeSymbolSet::Letters);
    // Both alphabets are drawn in one context, so the second continues where the first left off.
    // FirstCode relies on the opposite case, a new context that starts the sequence again.
    first = DrawCodeOfLetter(ctx, symbols);
    second = DrawCodeOfLetter(ctx, symbols);
  });
  for (const std::string& code : {first, second}) {
    std::string sorted = code;
    std::sort(sorted.begin(), sorted.end(),
              [](char a, char b) { return static_cast<uint8_t>(a) < static_cast<uint8_t>(b); });
    // Index n of a drawn code holds the symbol of letter n, so sorting must give back the full
    // symbol list: nothing lost, nothing used twice.
    EXPECT_EQ(sorted, CodeSymbols(CodeSymbolSet::Letters));  // a permutation of the symbols
  }
  EXPECT_NE(first, second);
}

TEST(CodeSymbols, WordsAreEncodedThroughTheirFoldedLetters) {
  std::string code;
  // With a to z as the code, each letter stands for itself and the result shows the folding alone.
  for (int n = 0; n < 26; ++n) code += static_cast<char>('a' + n);  // a readable code
  int letters = 0;
  EXPECT_EQ(EncodeWord(Cp("Été"), code, letters), "ete");  // É folds like é
  EXPECT_EQ(letters, 3);
  // The count is set for each word and not added up: 5 here, not 3 + 5. The digit passes through
  // as it is and is not counted as a letter.
  EXPECT_EQ(EncodeWord(Cp("façon2"), code, letters), "facon2");
  EXPECT_EQ(letters, 5);
  EXPECT_EQ(EncodeWord(Cp("Noël"), code, letters), "noel");
  EXPECT_EQ(letters, 4);
  // The ½ has no letter under it and stays, while Ø folds to o, so one letter is counted. The
  // expected text goes through Cp because the result is in the character set of the lesson.
  EXPECT_EQ(EncodeWord(Cp("½Ø"), code, letters), Cp("½o"));
  EXPECT_EQ(letters, 1);
}

// A title, a text line, the "*" that closes the text, the directive, the shortest word length to
// hide and the end mark. With length 4 the words chat, dort, dort and bien are coded; Le and Il
// are too short.
const std::vector<std::string> kCat = {"[Le chat]", "Le chat dort. Il dort bien.", "*", "&M", "4",
                                       "&Z"};

bool IsSymbol(GlyphCode g, CodeSymbolSet set) {
  // The range test comes first because the cast keeps only the low byte: glyph 257 would become 1
  // and pass for a symbol.
  return g < 256 && CodeSymbols(set).find(static_cast<char>(g)) != std::string::npos;
}

// Work-area column of letter n (a = 1) in the key, on the screen.
int KeyCol(char letter) { return 2 * (letter - 'a' + 1) + 15 + 1; }

// The first entry gives one word, the second two at once, and the run ends by itself when no coded
// letter is left. The title takes row 3, so the text is on row 4, with chat in columns 5 to 8 and
// dort in 10 to 13.
TEST(DecodingByWords, FoundWordsUncoverTheirLettersAndFillTheKey) {
  ScriptedPlatform p{
      Script().Snap("start").Type("chat").Key("Enter").Snap("chat").Type("dort bien").Key("Enter")};
  const RoutineRun run = RunRoutine(p, kCat);
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);

  const Snapshot& start = SnapshotOf(p, "start");
  EXPECT_EQ(Row(start, 3), " Le chat");
  EXPECT_EQ(start.Text(2, 4, 3), "Le ");
  // Collecting the codes in a set shows that the four letters have four different symbols,
  // whichever ones were drawn.
  std::set<GlyphCode> chat;
  for (int c = 5; c <= 8; ++c) {
    EXPECT_TRUE(IsSymbol(start.Char(c, 4), CodeSymbolSet::Words)) << c;
    EXPECT_NE(start.Attr(c, 4), start.Attr(2, 4));  // symbols stand out
    chat.insert(start.Char(c, 4));
  }
  EXPECT_EQ(chat.size(), 4u);                      // four letters, four symbols
  EXPECT_EQ(start.Char(13, 4), start.Char(8, 4));  // the t of "dort" and of "chat"
  EXPECT_EQ(start.Attr(13, 4), start.Attr(8, 4));
  EXPECT_EQ(start.Text(9, 4, 1), " ");
  EXPECT_EQ(start.Text(14, 4, 5), ". Il ");
  // The key: both cases of the alphabet, no code known yet.
  EXPECT_EQ(start.Text(18, 19, 51), "a b c d e f g h i j k l m n o p q r s t u v w x y z");
  // 26 letters and the 25 gaps between them make 51 cells. They start at column 18, where KeyCol
  // puts the letter a: 2 * 1 + 15 + 1.
  EXPECT_EQ(start.Text(18, 20, 51), "A B C D E F G H I J K L M N O P Q R S T U V W X Y Z");
  EXPECT_EQ(TrimRight(start.Row(21)), "");
  EXPECT_EQ(start.Text(7, 24, 16), "MOTS DU TEXTE : ");

  const Snapshot& found = SnapshotOf(p, "chat");
  EXPECT_EQ(found.Text(2, 4, 8), "Le chat ");
  EXPECT_EQ(found.Text(13, 4, 1), "t");  // the echo
  // Finding chat uncovers the t of dort but not its d, since d is not a letter of the word found.
  EXPECT_EQ(found.Char(10, 4), start.Char(10, 4));
  // The key holds the codes of c, h, a and t, under their letters.
  EXPECT_EQ(found.Char(KeyCol('c'), 21), start.Char(5, 4));
  // KeyCol('h') is 2 * 8 + 16 = 32, so the code stands right under both forms of the letter.
  EXPECT_EQ(found.Char(KeyCol('h'), 21), start.Char(6, 4));
  EXPECT_EQ(found.Char(KeyCol('a'), 21), start.Char(7, 4));
  EXPECT_EQ(found.Char(KeyCol('t'), 21), start.Char(8, 4));
  EXPECT_EQ(found.Attr(KeyCol('t'), 21), start.Attr(8, 4));
  EXPECT_EQ(found.Text(KeyCol('d'), 21, 1), " ");

  EXPECT_EQ(Row(p.Current(), 4), " Le chat dort. Il dort bien.");
  EXPECT_EQ(run.counts.itemCount, 16);  // one a letter encoded
  // Twice the 16 coded letters, so two seconds a letter.
  EXPECT_EQ(run.counts.timeAllowance, 32);
  EXPECT_EQ(run.help, 0);
  EXPECT_TRUE(p.Tones().empty());
}

TEST(DecodingByWords, FindingAWordWithAccentsRecordsOnlyItsPlainLetters) {
  // Typed text is given as UTF-8, while the lesson lines below are converted with Cp first. The
  // run is left with Esc because tête still has hidden letters.
  ScriptedPlatform p{Script().Snap("start").Type("été").Key("Enter").Snap("found").Key("Esc")};
  const RoutineRun run = RunRoutine(p, {Cp("été tête"), "*", "&M", "3", "&Z"});
  ASSERT_TRUE(run.returned) << p.Report();
  const Snapshot& start = SnapshotOf(p, "start");
  // These two symbols are the reference for all the later checks, as the test cannot know which
  // ones were drawn. Without a title the text is on row 3: été in columns 2 to 4, tête in 6 to 9.
  const GlyphCode e = start.Char(2, 3), t = start.Char(3, 3);
  EXPECT_EQ(start.Char(4, 3), e);  // é and ê are written as E
  EXPECT_EQ(start.Char(7, 3), e);
  const Snapshot& found = SnapshotOf(p, "found");
  EXPECT_EQ(found.Text(2, 3, 4), "été ");
  EXPECT_EQ(found.Char(6, 3), 't');
  EXPECT_EQ(found.Char(7, 3), e);  // ê is not é
  EXPECT_EQ(found.Char(8, 3), 't');
  EXPECT_EQ(found.Char(9, 3), e);  // nor is e
  EXPECT_EQ(found.Char(KeyCol('t'), 21), t);
  // All the e's share one symbol, but the word found only had é. Recording the plain e would give
  // away the ê and the e of tête, so its place in the key stays blank.
  EXPECT_EQ(found.Text(KeyCol('e'), 21, 1), " ");
  EXPECT_EQ(run.counts.itemCount, 7);
}

TEST(DecodingByWords, HelpRevealsOneLetterAndAWrongWordSoundsTheTone) {
  ScriptedPlatform p{
      Script().Type("chien").Key("Enter").Snap("wrong").Key("F1").Snap("helped").Key("Esc")};
  const RoutineRun run = RunRoutine(p, kCat);
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Abandoned);
  // The prompt has 16 characters from column 7, so the field begins at column 23. The wrong word
  // is still there after Enter.
  EXPECT_EQ(SnapshotOf(p, "wrong").Text(23, 24, 6), "chien ");
  EXPECT_EQ(p.Tones().front().hertz, 500);
  const std::size_t tones = p.Tones().size();
  const Snapshot& helped = SnapshotOf(p, "helped");
  EXPECT_EQ(helped.Text(2, 4, 4), "Le c");
  // F1 uncovers only the first hidden letter, the c in column 5; the h after it keeps its symbol.
  EXPECT_TRUE(IsSymbol(helped.Char(6, 4), CodeSymbolSet::Words));
  EXPECT_EQ(run.help, 1);
  EXPECT_EQ(p.Tones().size(), tones);  // the help's turn sounds nothing
}

TEST(DecodingByWords, EachBlockHasAFreshCodeAndStartsBelowTheLast) {
  // The first Enter gives the word, which decodes the whole first block; the second goes on to the
  // next block. Without it the snapshot would not yet have the second title.
  ScriptedPlatform p{Script()
                         .Snap("first")
                         .Type("abcdefghij")
                         .Key("Enter")
                         .Key("Enter")
                         .Snap("second")
                         .Key("Esc")};
  const RoutineRun run =
      RunRoutine(p, {"[Un]", "abcdefghij.", "[Deux]", "abcdefghij.", "*", "&M", "3", "&Z"});
  ASSERT_TRUE(run.returned) << p.Report();
  const Snapshot& first = SnapshotOf(p, "first");
  const Snapshot& second = SnapshotOf(p, "second");
  EXPECT_EQ(second.Text(2, 4, 11), "abcdefghij.");
  EXPECT_EQ(second.Text(2, 5, 4), "Deux");
  // The same ten letters are compared by their raw cells. The first block is on rows 3 and 4, the
  // second below it on rows 5 and 6, so the two texts are read from different rows.
  EXPECT_NE(Cells(second, 2, 6, 10), Cells(first, 2, 4, 10));
  // Ten letters for each of the two blocks: the second one counts although Esc leaves it
  // undecoded.
  EXPECT_EQ(run.counts.itemCount, 20);
}

TEST(DecodingByWords, ABlockWithoutChosenWordsEndsAtOnce) {
  // The script has no keys, so the run can return only if it asks for nothing. No word of the text
  // has nine letters.
  ScriptedPlatform p{Script()};
  const RoutineRun run = RunRoutine(p, {"Il pleut.", "*", "&M", "9", "&Z"});
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  EXPECT_EQ(Row(p.Current(), 3), " Il pleut.");
  EXPECT_EQ(run.counts.itemCount, 0);
}

TEST(DecodingByWords, ATextMayReachRowSeventeenButNotRowEighteen) {
  // Seventeen lines without a title fill work-area rows 1 to 17, which are screen rows 3 to 19.
  // The length 5 hides pleut on each of them.
  std::vector<std::string> lesson(17, "Il pleut.");
  lesson.insert(lesson.end(), {"*", "&M", "5", "&Z"});
  ScriptedPlatform p{Script().Snap("start").Key("Esc")};
  RoutineRun run = RunRoutine(p, lesson);
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Abandoned);
  const Snapshot& start = SnapshotOf(p, "start");
  EXPECT_EQ(start.Text(2, 19, 3), "Il ");  // work-area row 17: the text, not the key
  EXPECT_TRUE(IsSymbol(start.Char(5, 19), CodeSymbolSet::Words));
  // "Il pleut." ends in column 10. The small letters of the key normally stand on this row and
  // must be left out here, or they would run into the text.
  EXPECT_EQ(TrimRight(start.Text(11, 19, 69)), "");
  EXPECT_EQ(start.Text(18, 20, 5), "A B C");

  // One more line brings the text to work-area row 18, screen row 20, where the capitals of the
  // key stand. The exercise is then refused.
  lesson.insert(lesson.begin(), "Il pleut.");
  ExpectImpossible(lesson);
}

// The screen of a snapshot through the terminal's output, on a model
// terminal: every code symbol must show as the PC's picture, never as a
// control byte (the model fails on those).
void ExpectSymbolsShowAsPictures(const Snapshot& s, CodeSymbolSet set, int textRow) {
  // The snapshot is copied cell by cell into a new screen, encoded as terminal output and played
  // into the model. This tests the bytes sent and not just the cells that the exercise wrote.
  TextScreen screen;
  for (int r = 1; r <= kScreenRows; ++r)
    for (int c = 1; c <= kScreenCols; ++c) screen.PutCell(c, r, Cell{s.Char(c, r), s.Attr(c, r)});
  TerminalLayout layout;
  TerminalView view;
  termmodel::TerminalModel model(kScreenCols, kScreenRows);
  model.Apply(EncodeFrame(screen, layout, view).bytes);
  EXPECT_EQ(model.Differs(screen.Cells()), "");
  std::set<GlyphCode> pictures;
  for (int c = 2; c <= 79; ++c) {
    const GlyphCode g = s.Char(c, textRow);
    if (!IsSymbol(g, set)) continue;
    EXPECT_EQ(model.At(c, textRow).ch, GlyphToUnicode(g));
    // These codes would act as control characters if sent as they are, so their pictures must lie
    // outside ASCII. Code 1, for instance, has to arrive as U+263A.
    if (g < 32 || g == 127) {
      EXPECT_GE(model.At(c, textRow).ch, 0x80u) << g;
      pictures.insert(g);
    }
  }
  // Keeps the loop from passing on nothing: a row without such a code would have skipped every
  // check above.
  EXPECT_FALSE(pictures.empty());
}

// All 26 letters: every symbol of the code shows in the text.
const char* const kPangram = "Portez ce vieux whisky au juge blond qui fume.";

TEST(DecodingGlyphs, TheDecodingByWordsScreenShowsThePictures) {
  ScriptedPlatform p{Script().Snap("start").Key("Esc")};
  const RoutineRun run = RunRoutine(p, {kPangram, "*", "&M", "1", "&Z"});
  ASSERT_TRUE(run.returned) << p.Report();
  const Snapshot& start = SnapshotOf(p, "start");
  // Length 1 hides every word, even ce and au, so all 26 letters are coded. Repeated letters add
  // nothing to the set, and its size must be exactly 26.
  std::set<GlyphCode> shown;
  for (int c = 2; c <= 79; ++c)
    if (IsSymbol(start.Char(c, 3), CodeSymbolSet::Words)) shown.insert(start.Char(c, 3));
  EXPECT_EQ(shown.size(), 26u);
  ExpectSymbolsShowAsPictures(start, CodeSymbolSet::Words, 3);
  const std::string row = start.Row(3);
  EXPECT_NE(row.find("\xE2\x98\xBA"), std::string::npos);  // ☺, code 1
  EXPECT_NE(row.find("\xE2\x99\x82"), std::string::npos);  // ♂, code 11
}

// The code that a fresh context draws first: the one the routine's first
// block gets.
std::string FirstCode(CodeSymbolSet set) {
  // The routine under test must draw the same alphabet, so it may not use up any draw before its
  // first block's code. A draw added earlier would break every test that plans its keys from this
  // result.
  ScriptedPlatform p{Script()};
  std::string code;
  support::RunScene(p, {}, [&](Context& ctx) { code = DrawCodeOfLetter(ctx, CodeSymbols(set)); });
  return code;
}

// The letter that slot k (from 1) stands for under the code.
char SlotSolution(const std::string& code, int k) {
  // The key row has the symbols in their fixed order, so slot k shows symbol k - 1. Its index in
  // the code is the letter: index 4 gives e. k must lie between 1 and 26.
  const char symbol = CodeSymbols(CodeSymbolSet::Letters)[k - 1];
  return static_cast<char>('a' + code.find(symbol));
}

// The slot of a letter's symbol under the code.
int SlotOf(const std::string& code, char letter) {
  // The inverse of SlotSolution: from the letter to its symbol, then to that symbol's place in the
  // key row, counted from 1. The letter must be a small one from a to z.
  return static_cast<int>(CodeSymbols(CodeSymbolSet::Letters).find(code[letter - 'a'])) + 1;
}

// Types, slot after slot from slot 1, the right letter, until every letter
// of the word has been typed.
void TypeSolutions(Script& s, const std::string& code, const std::string& letters) {
  // Each letter typed moves the field on by one slot, so the slots in between need an entry too,
  // even for letters that the text does not use. If the highest slot needed is 20, twenty letters
  // are typed, and the last of them completes the text.
  int last = 0;
  for (char c : letters) last = std::max(last, SlotOf(code, c));
  for (int k = 1; k <= last; ++k) s.Type(std::string(1, SlotSolution(code, k)));
}

// Screen column of slot k.
int SlotScreenCol(int k) { return 2 * k + 7; }

TEST(DecodingByLetters, TheRightLetterUnderEachSymbolDecodesTheText) {
  const std::string code = FirstCode(CodeSymbolSet::Letters);
  Script s;
  s.Snap("start");
  // The eleven different letters of chat, dort and bien; Le and Il are below the length 4 and are
  // never coded.
  TypeSolutions(s, code, "chatdorbien");
  ScriptedPlatform p{s};
  // Without a mouse the prompt speaks of typing only; the mouse test further down expects the
  // longer one.
  p.SetMousePresent(false);
  const RoutineRun run =
      RunRoutine(p, {"[Le chat]", "Le chat dort. Il dort bien.", "*", "&O", "4", "&Z"});
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);

  const Snapshot& start = SnapshotOf(p, "start");
  EXPECT_EQ(start.Text(2, 4, 3), "Le ");
  EXPECT_EQ(static_cast<char>(start.Char(5, 4)), code['c' - 'a']);
  EXPECT_EQ(static_cast<char>(start.Char(8, 4)), code['t' - 'a']);
  // The key row: the symbols in their fixed order; the slots; the letter panel.
  for (int k = 1; k <= 26; ++k) {
    EXPECT_EQ(static_cast<char>(start.Char(SlotScreenCol(k), 20)),
              CodeSymbols(CodeSymbolSet::Letters)[k - 1]);
    EXPECT_EQ(start.Text(SlotScreenCol(k), 21, 1), "_");
  }
  EXPECT_NE(start.Attr(SlotScreenCol(2), 20), start.Attr(SlotScreenCol(2), 21));
  EXPECT_EQ(start.Text(64, 20, 13), "ABCDEFGHIJKLM");
  EXPECT_EQ(start.Text(64, 21, 13), "NOPQRSTUVWXYZ");
  EXPECT_EQ(start.Text(7, 24, 34), "TAPER LES LETTRES SOUS CHAQUE CODE");
  EXPECT_EQ(start.cursorCol, SlotScreenCol(1));
  EXPECT_EQ(start.cursorRow, 21);

  EXPECT_EQ(TrimRight(p.Current().Row(4)), " Le chat dort. Il dort bien.");
  // 26 letters and 130 seconds a block, whatever it holds.
  EXPECT_EQ(run.counts.itemCount, 26);
  EXPECT_EQ(run.counts.timeAllowance, 130);
  EXPECT_EQ(run.help, 0);
}

TEST(DecodingByLetters, AWrongLetterShowsInTheTextAndTheSameLetterTwiceEmptiesTheFirst) {
  const std::string code = FirstCode(CodeSymbolSet::Letters);
  const int c = SlotOf(code, 'c');
  // The field moves one slot on after a letter and wraps from 26 to 1. The alphabet decides where
  // c stands, so both cases must be covered.
  const int other = c == 26 ? 1 : c + 1;  // the slot that the field moves to
  Script s;
  for (int k = 1; k < c; ++k) s.Key("Right");
  s.Type("X").Snap("wrong").Type("x").Snap("twice").Key("Esc");
  ScriptedPlatform p{s};
  p.SetMousePresent(false);
  const RoutineRun run = RunRoutine(p, {"Le chat dort.", "*", "&O", "4", "&Z"});
  ASSERT_TRUE(run.returned) << p.Report();
  const Snapshot& wrong = SnapshotOf(p, "wrong");
  EXPECT_EQ(wrong.Text(5, 3, 1), "x");  // the student's letter, in lower case
  EXPECT_EQ(wrong.Text(SlotScreenCol(c), 21, 1), "x");
  // The second row of the panel starts with N in column 64, so X is in column 74 and W, its unlit
  // neighbour, in 73.
  EXPECT_NE(wrong.Attr(64 + 10, 21), wrong.Attr(64 + 9, 21));  // X lit in the panel
  EXPECT_EQ(wrong.cursorCol, SlotScreenCol(other));
  const Snapshot& twice = SnapshotOf(p, "twice");
  EXPECT_EQ(twice.Text(SlotScreenCol(c), 21, 1), "_");
  // A letter can stand in one slot only. Typing x again moves it to the next slot, and the text
  // under the emptied one must go back to its symbol.
  EXPECT_EQ(static_cast<char>(twice.Char(5, 3)), code['c' - 'a']);  // the symbol is back
  EXPECT_EQ(twice.Text(SlotScreenCol(other), 21, 1), "x");
  EXPECT_EQ(run.result, RoutineResult::Abandoned);
  EXPECT_EQ(run.help, 0);  // a wrong letter is no error and costs nothing
}

TEST(DecodingByLetters, HelpPutsTheLetterAndLocksItsSlot) {
  Script s;
  // The first F1 fills slot 1 and moves on to slot 2. After Left has wrapped to slot 26, two more
  // F1 bring the help to three.
  s.Key("F1").Snap("helped").Key("Left").Snap("back").Key("F1").Key("F1").Key("Esc");
  ScriptedPlatform p{s};
  p.SetMousePresent(false);
  const std::string code = FirstCode(CodeSymbolSet::Letters);
  const RoutineRun run = RunRoutine(p, {"Le chat dort.", "*", "&O", "4", "&Z"});
  ASSERT_TRUE(run.returned) << p.Report();
  const Snapshot& helped = SnapshotOf(p, "helped");
  EXPECT_EQ(helped.Text(SlotScreenCol(1), 21, 1), std::string(1, SlotSolution(code, 1)));
  EXPECT_EQ(helped.cursorCol, SlotScreenCol(2));
  // Left skips the locked slot 1 and wraps to slot 26.
  EXPECT_EQ(SnapshotOf(p, "back").cursorCol, SlotScreenCol(26));
  EXPECT_EQ(run.help, 3);
}

TEST(DecodingByLetters, OneLetterRevealsItsAccentedFormsCapitalOrSmall) {
  const std::string code = FirstCode(CodeSymbolSet::Letters);
  Script s;
  s.Snap("start");
  for (int k = 1; k < SlotOf(code, 'e'); ++k) s.Key("Right");
  s.Type("e").Snap("e").Key("Esc");
  ScriptedPlatform p{s};
  p.SetMousePresent(false);
  const RoutineRun run = RunRoutine(p, {Cp("fête lève Eté Noël"), "*", "&O", "1", "&Z"});
  ASSERT_TRUE(run.returned) << p.Report();
  const Snapshot& start = SnapshotOf(p, "start");
  // The cast through uint8_t keeps a code above 127 from turning negative before it widens to a
  // glyph code.
  const GlyphCode e = static_cast<uint8_t>(code['e' - 'a']);
  EXPECT_EQ(start.Char(3, 3), e);   // ê
  EXPECT_EQ(start.Char(8, 3), e);   // è
  EXPECT_EQ(start.Char(12, 3), e);  // E
  EXPECT_EQ(start.Char(14, 3), e);  // é
  EXPECT_EQ(start.Char(18, 3), e);  // ë
  const Snapshot& after = SnapshotOf(p, "e");
  // One typed letter uncovers every form that folds to e, and each comes back with the accent and
  // case of the lesson text, not as the e typed.
  EXPECT_EQ(after.Text(3, 3, 1), "ê");
  EXPECT_EQ(after.Text(5, 3, 1), "e");
  EXPECT_EQ(after.Text(8, 3, 1), "è");
  EXPECT_EQ(after.Text(10, 3, 1), "e");
  EXPECT_EQ(after.Text(12, 3, 1), "E");
  EXPECT_EQ(after.Text(14, 3, 1), "é");
  EXPECT_EQ(after.Text(18, 3, 1), "ë");
}

TEST(DecodingByLetters, WithTheMouseALetterOfThePanelFillsTheSlotAndASlotClickedIsEmptied) {
  const std::string code = FirstCode(CodeSymbolSet::Letters);
  Script s;
  s.Snap("start")
      .Click(66, 20)
      .Snap("panel")
      .Click(SlotScreenCol(1), 21)
      .Snap("emptied")
      .Key("Esc");
  ScriptedPlatform p{s};
  const RoutineRun run = RunRoutine(p, {"Le chat dort.", "*", "&O", "4", "&Z"});
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(SnapshotOf(p, "start").Text(7, 24, 43), "CLIQUER OU TAPER LA LETTRE SOUS CHAQUE CODE");
  const Snapshot& panel = SnapshotOf(p, "panel");
  EXPECT_EQ(panel.Text(SlotScreenCol(1), 21, 1), "c");
  EXPECT_EQ(panel.cursorCol, SlotScreenCol(2));
  const Snapshot& emptied = SnapshotOf(p, "emptied");
  EXPECT_EQ(emptied.Text(SlotScreenCol(1), 21, 1), "_");
  EXPECT_EQ(emptied.cursorCol, SlotScreenCol(1));
  // The text shows every symbol again.
  for (int col = 5; col <= 8; ++col)
    EXPECT_TRUE(IsSymbol(emptied.Char(col, 3), CodeSymbolSet::Letters)) << col;
}

TEST(DecodingByLetters, EveryBlockCountsTwentySixLettersAndABlockWithoutWordsEndsAtOnce) {
  ScriptedPlatform p{Script().Snap("first").Key("Enter").Snap("second").Key("Esc")};
  const RoutineRun run =
      RunRoutine(p, {"[Un]", "Il pleut.", "[Deux]", "Il frissonne.", "*", "&O", "9", "&Z"});
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Abandoned);
  EXPECT_TRUE(SnapshotOf(p, "first").Contains("[ENTREE]"));
  EXPECT_FALSE(SnapshotOf(p, "first").Contains("TAPER"));
  // Twice 26, and below twice 130 seconds: the first block has no word of nine letters but counts
  // in full. Only frissonne is long enough to be coded.
  EXPECT_EQ(run.counts.itemCount, 52);
  EXPECT_EQ(run.counts.timeAllowance, 260);
}

// Decoding by words completes at once when no word is long enough. Decoding by letters refuses the
// exercise if that is true of every block.
TEST(DecodingByLetters, NothingToCodeIsImpossible) {
  // No word reaches the length, or no list gives the words.
  EXPECT_EQ(ExpectImpossible({"[Un]", "Il pleut.", "[Deux]", "Il vente.", "*", "&O", "9", "&Z"})
                .counts.itemCount,
            0);
  ExpectImpossible({"Le chat dort.", "*", "&O", "&Z"});
}

TEST(DecodingByLetters, ATextReachingRowEighteenIsImpossible) {
  std::vector<std::string> lesson(18, "Il pleut.");
  lesson.insert(lesson.end(), {"*", "&O", "5", "&Z"});
  // The eighteenth line would stand on screen row 20, where the symbols of the key row are drawn.
  ExpectImpossible(lesson);
}

TEST(DecodingGlyphs, TheDecodingByLettersKeyShowsThePictures) {
  ScriptedPlatform p{Script().Snap("start").Key("Esc")};
  const RoutineRun run = RunRoutine(p, {kPangram, "*", "&O", "1", "&Z"});
  ASSERT_TRUE(run.returned) << p.Report();
  const Snapshot& start = SnapshotOf(p, "start");
  // The key row always has the whole set, 127 included; the text row has it too because the
  // sentence uses every letter and the length is 1.
  ExpectSymbolsShowAsPictures(start, CodeSymbolSet::Letters, 20);
  ExpectSymbolsShowAsPictures(start, CodeSymbolSet::Letters, 3);
  const std::string key = start.Row(20);
  EXPECT_NE(key.find("\xE2\x8C\x82"), std::string::npos);  // ⌂, code 127
  EXPECT_NE(key.find("\xE2\x99\xAB"), std::string::npos);  // ♫, code 14
}

// The parameter lines missing, or a number that is none: the minimum length
// reads as 0, the word lists are empty, nothing is hidden and the run ends at
// once, in the student's runner as in the editor's try-out.
TEST(MaskedKindLines, MissingOrBadParametersEndTheRunCleanly) {
  struct LineCase {
    std::vector<std::string> lesson;
    int16_t itemCount;
  };
  const LineCase cases[] = {
      {{"Le chat dort.", "*", "&K", "&Z"}, 0},
      {{"Le chat dort.", "*", "&K", "x", "&Z"}, 0},
      {{"Le chat dort.", "*", "&M", "&Z"}, 0},
      {{"Le chat dort.", "*", "&M", "-4", "&Z"}, 0},
  };
  for (const LineCase& c : cases) {
    for (RunPlace place : {RunPlace::Student, RunPlace::Editor}) {
      // Names the failing case by its directive and the line after it. Even the shortest lesson
      // has four lines, so index 3 exists.
      SCOPED_TRACE(c.lesson[2] + " " + c.lesson[3]);
      ScriptedPlatform p{Script()};
      const RoutineRun run = RunRoutine(p, c.lesson, 1, place);
      ASSERT_TRUE(run.returned) << p.Report();
      EXPECT_EQ(run.result, RoutineResult::Completed);
      EXPECT_EQ(run.counts.itemCount, c.itemCount);
      EXPECT_EQ(Row(p.Current(), 3), " Le chat dort.");
    }
  }
}

}  // namespace
}  // namespace ombi
