/*
 * Checks what F1 does for each kind of help: the letter or text it shows, the word it corrects,
 * what it adds to the help counter and whether it ends the field. Some helps compare the answer
 * with the expected string, others compare the working text in the Context with block 1, which
 * SetWorkingWord fills. Working text and the per-word count live in the Context, so they carry
 * over from one field to the next within a scene. Helps that show something for a second are read
 * from the snapshots taken at timed pauses.
 */
#include <gtest/gtest.h>

#include "shared/answer/HelpKinds.h"
#include "shared/answer/TakeAnswer.h"
#include "shared/platform/Cp850.h"
#include "shared/text/Dictionary.h"
#include "tests/support/AnswerField.h"

namespace ombi {
namespace {

// A block of one sentence made of the words of text.
TextBlock OneSentence(Context& ctx, std::string_view text) {
  // Sentences and codes are numbered from 1, so slot 0 is left unused and the code of word i goes
  // to i + 1. The codes come from this Context's dictionary and mean nothing with another one.
  TextBlock b;
  const std::vector<WordCode> codes = EncodeLine(ctx.text.table.dictionary, text);
  b.sentenceCount = 1;
  b.sentences[1].wordCount = static_cast<int>(codes.size());
  for (size_t i = 0; i < codes.size(); ++i) b.sentences[1].codes[i + 1] = codes[i];
  return b;
}

// Block 1 is expected; the working text holds the same words as typed so far.
void SetWorkingWord(Context& ctx, std::string_view expected, std::string_view working) {
  // Both texts are set together because the helps compare them letter by letter. A second call
  // replaces the first, as the counts are set and not added to.
  WordTable& t = ctx.text.table;
  t.blocks[1] = OneSentence(ctx, expected);
  t.work.rowCount = 1;
  t.work.rows[1].wordCount = 1;
  t.work.rows[1].words[1] = std::string(working);
}

AnswerResult HelpField(Context& ctx, HelpKind kind, std::string& answer, uint16_t& counter,
                       std::string_view expected = "", bool fixed = false, int maxLength = 10) {
  // Passes both the expected string and block 1, so the same helper serves the helps that read
  // either one.
  return TakeAnswer(ctx,
                    {.col = 10,
                     .row = 5,
                     .maxLength = maxLength,
                     .fill = '_',
                     .fieldRole = kRoleInverse,
                     .exitRole = kRoleHighlight,
                     .fixed = fixed,
                     .helpKind = kind,
                     .blockNumber = 1,
                     .expected = std::string(expected)},
                    answer, counter);
}

// A field whose help shows the pairs not found yet.
void PairsField(Context& ctx, int col, int row, int maxLength, std::span<const WordPair> pairs,
                std::string& answer, uint16_t& counter) {
  // The spec holds a view of the pairs, so the caller's list must live until TakeAnswer returns.
  TakeAnswer(ctx,
             {.col = col,
              .row = row,
              .maxLength = maxLength,
              .fill = '_',
              .fieldRole = kRoleInverse,
              .helpKind = HelpKind::kPairs,
              .pairs = pairs},
             answer, counter);
}

// F1 writes the expected c in the bright role and moves the cursor on to column 11, whether or not
// the c was there already. Typing "hat" then fills the fixed field, which ends unconfirmed with
// helpUsed still set.
TEST(AnswerHelp, LetterAtCursor) {
  struct Case {
    std::string answer;
    int counter;
  };
  const Case cases[] = {
      {"c___", 0},  // already right: written again, not counted
      {"x___", 1},  // wrong
  };
  for (const Case& c : cases) {
    std::string answer;
    uint16_t counter = 0;
    uint8_t bright = 0;
    AnswerResult flags;
    auto p = RunAnswer(Script().Key("F1").Snap("help").Type("hat"), [&](Context& ctx) {
      bright = RoleAttr(ctx, kRoleBright);
      answer = c.answer;
      flags = HelpField(ctx, HelpKind::kLetterAtCursor, answer, counter, "chat", true, 4);
    });
    EXPECT_FALSE(p->ScriptUsedUp()) << c.answer;
    EXPECT_EQ(answer, "chat");
    EXPECT_EQ(counter, c.counter) << c.answer;
    EXPECT_TRUE(flags.helpUsed);
    EXPECT_FALSE(flags.confirmed);
    const Snapshot& s = p->Snapshots()[0];
    EXPECT_EQ(s.Text(10, 5, 4), "c___");
    EXPECT_EQ(s.cursorCol, 11);
    EXPECT_EQ(s.Attr(10, 5), bright);
  }
}

TEST(AnswerHelp, LetterAtCursorPastTheExpectedAnswerDoesNothing) {
  std::string answer;
  uint16_t counter = 0;
  AnswerResult flags;
  auto p = RunAnswer(Script().Key("F1").Snap("help").Type("cd"), [&](Context& ctx) {
    // The cursor starts at position 2, just past the two letters of "ab", so there is no letter to
    // give. The press is still noted in helpUsed but costs nothing.
    answer = Cp("ab█__");
    flags = HelpField(ctx, HelpKind::kLetterAtCursor, answer, counter, "ab", true, 4);
  });
  EXPECT_EQ(answer, "abcd");
  EXPECT_EQ(counter, 0);
  EXPECT_TRUE(flags.helpUsed);
  EXPECT_EQ(p->Snapshots()[0].Text(10, 5, 4), "ab__");
  EXPECT_EQ(p->Snapshots()[0].cursorCol, 12);
}

// The two keys go to two fields in turn. F1 gives the a and ends the first at once as confirmed;
// Enter ends the second without confirming, so here confirmed means that help was taken.
TEST(AnswerHelp, LetterAndEndConfirmsOnlyThroughF1) {
  std::string answer;
  uint16_t counter = 0;
  AnswerResult byHelp, byEnter;
  RunAnswer(Script().Key("F1").Key("Enter"), [&](Context& ctx) {
    answer = "___";
    byHelp = HelpField(ctx, HelpKind::kLetterAndEnd, answer, counter, "abc", true);
    std::string other = "___";
    byEnter = HelpField(ctx, HelpKind::kLetterAndEnd, other, counter, "abc", true);
  });
  EXPECT_EQ(answer, "a__");
  EXPECT_EQ(counter, 1);
  EXPECT_TRUE(byHelp.confirmed);
  EXPECT_FALSE(byEnter.confirmed);
}

TEST(AnswerHelp, ShowAnswerForASecondAndDropKeysTypedMeanwhile) {
  std::string answer;
  uint16_t counter = 0;
  uint8_t bright = 0;
  AnswerResult flags;
  auto p = RunAnswer(Script().Key("F1").Type("z"), [&](Context& ctx) {
    bright = RoleAttr(ctx, kRoleBright);
    answer = "ab";
    flags = HelpField(ctx, HelpKind::kShowAnswer, answer, counter, "le chat");
    // The z arrives during the one-second pause and must be gone by now, or the next field would
    // take it as typed.
    EXPECT_FALSE(ctx.platform.KeyWaiting());
  });
  EXPECT_FALSE(p->ScriptUsedUp());
  EXPECT_EQ(answer, "ab");
  EXPECT_EQ(counter, 1);
  EXPECT_TRUE(flags.confirmed);
  ASSERT_EQ(p->atDelays.size(), 1u);
  // The model is shown with a blank after it, 8 cells, and the fill of the field stays visible in
  // the other 2.
  EXPECT_EQ(p->atDelays[0].Text(10, 5, 10), "le chat __");
  EXPECT_EQ(p->atDelays[0].Attr(10, 5), bright);
  EXPECT_EQ(p->Current().Text(10, 5, 10), "ab________");
}

// Each press moves the next right letter forward and shifts those between: c, then h, then a. The
// third one completes the word, so the 2 presses counted before are replaced by its 5 letters: 2 -
// 2 + 5 = 5. The fourth finds nothing to move.
TEST(AnswerHelp, PlaceLetterChargesAWordFinishedByHelpItsLength) {
  std::vector<std::string> words;
  std::vector<int> counts, perWord;
  RunAnswer(Script().Key("F1").Key("F1").Key("F1").Key("F1"), [&](Context& ctx) {
    SetWorkingWord(ctx, "chatt", "tacht");
    uint16_t counter = 0;
    for (int i = 0; i < 4; ++i) {
      std::string answer;
      HelpField(ctx, HelpKind::kPlaceLetter, answer, counter);
      words.push_back(ctx.text.table.work.rows[1].words[1]);
      counts.push_back(counter);
      perWord.push_back(ctx.answer.wordHelpCount);
    }
  });
  EXPECT_EQ(words, (std::vector<std::string>{"ctaht", "chtat", "chatt", "chatt"}));
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 5, 5}));  // nothing left to place: no charge
  EXPECT_EQ(perWord, (std::vector<int>{1, 2, 0, 0}));
}

// One press turns "ba" into "ab" and completes it, so the 3 presses still on the per-word count
// are taken off and the length 2 is charged. The counter is unsigned, and 1 - 3 alone would fall
// below zero.
TEST(AnswerHelp, PlaceLetterCountSpansWordsCompletedWithoutHelp) {
  RunAnswer(Script(), [&](Context& ctx) {
    SetWorkingWord(ctx, "ab", "ba");
    ctx.answer.wordHelpCount = 3;  // presses on an earlier word that the student finished
    uint16_t counter = 1;
    PlaceLetterHelp(ctx, 1, counter);
    EXPECT_EQ(ctx.text.table.work.rows[1].words[1], "ab");
    EXPECT_EQ(counter, 0);  // 1 - 3 + 2, not below zero
    EXPECT_EQ(ctx.answer.wordHelpCount, 0);
  });
}

// The letter is put in place of the wrong one without shifting the rest: the second cell becomes h
// and the third stays open. On a word already right, nothing changes and nothing is counted.
TEST(AnswerHelp, RevealLetterPutsTheFirstWrongLetterRight) {
  RunAnswer(Script(), [&](Context& ctx) {
    SetWorkingWord(ctx, "chat", "c__t");
    uint16_t counter = 0;
    RevealLetterHelp(ctx, 1, counter);
    EXPECT_EQ(ctx.text.table.work.rows[1].words[1], "ch_t");
    EXPECT_EQ(counter, 1);
    SetWorkingWord(ctx, "chat", "chat");
    RevealLetterHelp(ctx, 1, counter);
    EXPECT_EQ(ctx.text.table.work.rows[1].words[1], "chat");
    EXPECT_EQ(counter, 1);
  });
}

// The second word of each pair not yet found is shown with a blank after it, so "jour" and "nuit"
// stay out. The text may run past the two cells of the field. Even with nothing to show, the help
// counts once and lasts its full second.
TEST(AnswerHelp, PairsHelpShowsTheWordsNotFound) {
  struct Case {
    bool allFound;
    std::string shown;
  };
  const Case cases[] = {
      {true, "__          "},  // nothing over the field, for a second all the same
      {false, "noir chien  "},
  };
  for (const Case& c : cases) {
    uint16_t counter = 0;
    long before = 0;
    std::string answer = "__";
    auto p = RunAnswer(Script().Key("F1"), [&](Context& ctx) {
      const std::vector<WordPair> pairs{
          {"blanc", "noir", c.allFound}, {"chat", "chien", c.allFound}, {"jour", "nuit", true}};
      before = static_cast<ScriptedPlatform&>(ctx.platform).ElapsedMs();
      PairsField(ctx, 1, 20, 2, pairs, answer, counter);
    });
    EXPECT_EQ(counter, 1);
    ASSERT_EQ(p->atDelays.size(), 1u);
    EXPECT_EQ(p->atDelays[0].Text(1, 20, 12), c.shown);
    EXPECT_EQ(p->ElapsedMs() - before, 1000);
  }
}

TEST(AnswerHelp, PairsHelpWrapsBeforeColumn78) {
  uint16_t counter = 0;
  std::string answer;
  auto p = RunAnswer(Script().Key("F1"), [&](Context& ctx) {
    // From column 55 the 20 letters end at 74 and their blank is at 75. "chien" would need columns
    // 76 to 80, past 78, so it starts at column 1 of the next row.
    const std::vector<WordPair> pairs{{"a", std::string(20, 'x'), false}, {"b", "chien", false}};
    PairsField(ctx, 55, 5, 5, pairs, answer, counter);
  });
  const Snapshot& s = p->atDelays.at(0);
  EXPECT_EQ(s.Text(55, 5, 21), std::string(20, 'x') + " ");
  EXPECT_EQ(s.Text(1, 6, 6), "chien ");
}

// After the pause the rows below the field are wiped, but not beyond row 20. From row 5 that is 6
// to 20, tested at both ends; from row 22 there is nothing to wipe, and the rows around it keep
// their text.
TEST(AnswerHelp, PartHelpClearsDownToRow20Only) {
  struct Case {
    int row;
    std::vector<int> cleared, kept;
  };
  const Case cases[] = {
      {22, {}, {21, 23}},
      {5, {6, 20}, {4, 21}},
  };
  for (const Case& c : cases) {
    uint16_t counter = 0;
    uint8_t bright = 0;
    std::string answer;
    AnswerResult flags;
    auto p = RunAnswer(Script().Key("F1"), [&](Context& ctx) {
      bright = RoleAttr(ctx, kRoleBright);
      // Text on each row makes a wrongly cleared one show up.
      for (int r = 1; r <= 24; ++r) WriteAt(ctx, 1, r, "ligne");
      // The spec keeps a pointer to this block, so it must outlive the TakeAnswer call.
      const TextBlock part = OneSentence(ctx, "le chat dort.");
      flags = TakeAnswer(
          ctx,
          {.col = 1, .row = c.row, .maxLength = 40, .helpKind = HelpKind::kPart, .block = &part},
          answer, counter);
    });
    EXPECT_EQ(counter, 1);
    EXPECT_TRUE(flags.confirmed);
    ASSERT_EQ(p->atDelays.size(), 1u) << c.row;
    EXPECT_EQ(p->atDelays[0].Text(1, c.row, 14), "le chat dort. ");
    EXPECT_EQ(p->atDelays[0].Attr(1, c.row), bright);
    const Snapshot s = p->Current();
    EXPECT_EQ(s.Text(1, c.row, 20), std::string(20, ' ')) << c.row;
    for (int r : c.cleared) EXPECT_EQ(s.Text(1, r, 5), "     ") << r;
    for (int r : c.kept) EXPECT_EQ(s.Text(1, r, 5), "ligne") << r;
  }
}

}  // namespace
}  // namespace ombi
