/*
 * Cuts a long block into portions and checks where the cuts fall. TakeBlockPart measures
 * characters plus words against 232, while TakeScreenfulPart measures the rows the text would fill
 * from the cursor down. Both move sentences from rest to part, so repeated calls work through a
 * block. The last test covers NextWrapVariant, which goes through the texts that result when a
 * line end inside a word is read as a blank or as nothing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "shared/Context.h"
#include "shared/platform/ScriptedPlatform.h"
#include "shared/screen/Windows.h"
#include "shared/text/Dictionary.h"
#include "shared/text/Portions.h"
#include "shared/text/TextStrings.h"
#include "shared/text/WrapVariant.h"
#include "shared/text/WriteWord.h"
#include "tests/support/Scenario.h"

namespace ombi {
namespace {

// Later codes are looked up in the same dictionary that encoded them, so a test hands one
// dictionary to this helper and to the function it checks.
TextBlock Block(Dictionary& d, const std::vector<std::string>& sentences) {
  TextBlock b;
  for (const auto& s : sentences) {
    CodedSentence& cs = b.sentences[++b.sentenceCount];
    for (WordCode c : EncodeLine(d, s)) cs.codes[++cs.wordCount] = c;
  }
  return b;
}

// Makes n words of nine letters. The last letter runs through the alphabet and starts again after
// 26, so neighbouring words differ while the dictionary stays small.
std::string Words(int n, char c) {
  std::string s;
  for (int i = 0; i < n; ++i) s += std::string(8, c) + static_cast<char>('a' + i % 26) + " ";
  return s;
}

TEST(TextTakeBlockPart, WholeSentencesWhileLengthAndWordsStayBelow232) {
  Dictionary d;
  // Each sentence: 10 characters and 2 words, so 19 sentences make 228 and 20 make 240.
  TextBlock rest = Block(d, std::vector<std::string>(20, "abcdefghi ."));
  TextBlock part;
  const std::string run = TakeBlockPart(rest, part, d);
  // A sentence weighs 10 + 2 = 12, so 19 weigh 228 and a twentieth would reach 240. The returned
  // run has no blanks, hence 19 * 10 = 190 characters.
  EXPECT_EQ(part.sentenceCount, 19);
  EXPECT_EQ(rest.sentenceCount, 1);
  EXPECT_EQ(run.size(), 190u);
  EXPECT_EQ(run.substr(0, 20), "abcdefghi.abcdefghi.");
  const std::string last = TakeBlockPart(rest, part, d);
  // The second call replaces what part held instead of adding to it.
  EXPECT_EQ(part.sentenceCount, 1);
  EXPECT_EQ(rest.sentenceCount, 0);
  EXPECT_EQ(last, "abcdefghi.");
}

TEST(TextTakeBlockPart, LongFirstSentenceIsCutAfterItsLastColon) {
  Dictionary d;
  // 15 words, ";", 5 words, ",", 2 words (224 with the word count), then 10 more words.
  const std::string s = Words(15, 'x') + "; " + Words(5, 'y') + ", " + Words(12, 'z') + ".";
  TextBlock rest = Block(d, {s, "Fin ."});
  TextBlock part;
  const std::string run = TakeBlockPart(rest, part, d);
  ASSERT_EQ(part.sentenceCount, 1);
  // The comma lies nearer the limit, but the semicolon is preferred, so the cut comes after word
  // 16.
  EXPECT_EQ(part.sentences[1].wordCount, 16);
  EXPECT_EQ(d.Word(part.sentences[1].codes[16]), ";");
  EXPECT_EQ(run.size(), 15u * 9 + 1);
  EXPECT_EQ(run.back(), ';');
  ASSERT_EQ(rest.sentenceCount, 2);
  // The remainder stays in rest as its first sentence, ahead of "Fin".
  EXPECT_EQ(rest.sentences[1].wordCount, 5 + 1 + 12 + 1);
  EXPECT_EQ(BlockToText(rest, d).substr(0, 9), std::string(8, 'y') + "a");
  EXPECT_EQ(BlockToText(rest, d).substr(BlockToText(rest, d).size() - 5), "Fin. ");
}

TEST(TextTakeBlockPart, CutFallsAfterTheLastMarkElseTheLastWord) {
  Dictionary d;
  TextBlock rest = Block(d, {Words(10, 'x') + ", " + Words(30, 'y')});
  TextBlock part;
  // The limit would allow twelve y words too (102 + 120 = 222), yet the cut goes back to the
  // comma. The second block has no mark, so there the cut comes after the last word that fits.
  TakeBlockPart(rest, part, d);
  EXPECT_EQ(part.sentences[1].wordCount, 11);  // after the comma
  TextBlock words = Block(d, {Words(40, 'w')});
  const std::string run = TakeBlockPart(words, part, d);
  // 23 words of 9: 207 + 23 = 230 < 232; the 24th would make 240.
  EXPECT_EQ(part.sentences[1].wordCount, 23);
  EXPECT_EQ(run.size(), 207u);
  EXPECT_EQ(words.sentences[1].wordCount, 17);
}

TEST(TextTakeBlockPart, FullBlockKeepsItsLastSentencesTogether) {
  Dictionary d;
  std::vector<std::string> sentences{Words(40, 'w') + "."};
  // With the long first sentence this makes 20. Cutting that one leaves a piece that needs a place
  // beside the 19 others; s19 and s20 then share one sentence, and their words are kept in order.
  for (int i = 2; i <= 20; ++i) sentences.push_back("s" + std::to_string(i) + " .");
  TextBlock rest = Block(d, sentences);
  TextBlock part;
  TakeBlockPart(rest, part, d);
  EXPECT_EQ(part.sentenceCount, 1);
  ASSERT_EQ(rest.sentenceCount, 19);  // the cut rest, s2 ... s18, then s19 with s20
  // 41 codes less the 23 that fit leave 18.
  EXPECT_EQ(rest.sentences[1].wordCount, 18);
  EXPECT_EQ(d.Word(rest.sentences[2].codes[1]), "s2");
  EXPECT_EQ(d.Word(rest.sentences[18].codes[1]), "s18");
  ASSERT_EQ(rest.sentences[19].wordCount, 4);
  EXPECT_EQ(d.Word(rest.sentences[19].codes[1]), "s19");
  EXPECT_EQ(d.Word(rest.sentences[19].codes[3]), "s20");
}

template <typename F>
void RunText(F body) {
  ScriptedPlatform p{Script()};
  support::RunScene(p, {}, [&](Context& ctx) {
    ClearWorkArea(ctx);
    // A window of 25 rows lets the cursor reach row 20, the limit these tests look for.
    SetWindow(ctx, 1, 1, 78, 25);
    body(ctx);
  });
}

TEST(TextTakeScreenfulPart, TakesWhatShowBlockDrawsAboveRow20) {
  RunText([](Context& ctx) {
    Dictionary& d = ctx.text.table.dictionary;
    std::vector<std::string> sentences;
    // Different letters per sentence give 240 words plus the full stop, 241 entries, which the 255
    // of the dictionary can hold.
    for (int i = 0; i < 20; ++i) sentences.push_back(Words(12, 'a' + i) + ".");  // 109 columns
    TextBlock rest = Block(d, sentences), part;
    // The portion is measured from the cursor, so this has to be the row where ShowBlock starts
    // below.
    ctx.Scr().GotoXY(1, 3);
    TakeScreenfulPart(ctx, rest, part);
    ASSERT_GE(part.sentenceCount, 1);
    EXPECT_EQ(part.sentenceCount + rest.sentenceCount, 20);
    ShowBlock(ctx, part, 3, 1, 0);
    EXPECT_LT(ctx.Scr().WhereY(), 20);
    // Adding the next sentence must reach row 20, which shows that the portion was as large as
    // possible.
    TextBlock more = part;
    more.sentences[++more.sentenceCount] = rest.sentences[1];
    ShowBlock(ctx, more, 3, 1, 0);
    EXPECT_GE(ctx.Scr().WhereY(), 20);
    // From row 19 not even one sentence fits: one is taken all the same.
    ctx.Scr().GotoXY(1, 19);
    TakeScreenfulPart(ctx, rest, part);
    EXPECT_EQ(part.sentenceCount, 1);
  });
}

TEST(TextTakeScreenfulPart, ASentenceThatWouldPutTheCursorOnRow20DoesNotFit) {
  RunText([](Context& ctx) {
    Dictionary& d = ctx.text.table.dictionary;
    // Three words of 20 letters with their blanks take 63 columns, so 12 more letters and the full
    // stop make 76.
    const std::string words =
        std::string(20, 'a') + " " + std::string(20, 'b') + " " + std::string(20, 'c') + " ";
    // 76 columns: the blank after the full stop leaves the cursor in column 78.
    const TextBlock fits = Block(d, {words + std::string(12, 'd') + "."});
    // 77 columns: the blank after it would end in the last column and wrap.
    const TextBlock wraps = Block(d, {words + std::string(13, 'd') + "."});
    ctx.Scr().GotoXY(1, 19);
    EXPECT_EQ(SentencesThatFit(ctx, fits), 1);
    // This count may be zero, unlike the portion taken by TakeScreenfulPart, which has at least
    // one sentence.
    EXPECT_EQ(SentencesThatFit(ctx, wraps), 0);
    ShowBlock(ctx, fits, 19, 1, 0);
    EXPECT_EQ(ctx.Scr().WhereY(), 19);
    ShowBlock(ctx, wraps, 19, 1, 0);
    EXPECT_EQ(ctx.Scr().WhereY(), 20);
  });
}

TEST(TextNextWrapVariant, TriesEveryCombinationOfLineEndsInsideWords) {
  RunText([](Context& ctx) {
    // v is both the result and the memory of the search. Empty, it starts a new round; otherwise
    // the next variant is worked out from it, so it has to come back unchanged.
    std::string v;
    EXPECT_FALSE(NextWrapVariant(ctx, "", v, 1));
    EXPECT_TRUE(NextWrapVariant(ctx, "lechatdort", v, 1));
    EXPECT_EQ(v, "lechatdort");
    // The text stays on one line, so the unchanged text is the sole variant.
    EXPECT_FALSE(NextWrapVariant(ctx, "lechatdort", v, 1));

    const std::string typed = std::string(77, 'a') + "bcd";  // b on column 78, c on the next line
    v.clear();
    EXPECT_TRUE(NextWrapVariant(ctx, typed, v, 1));
    EXPECT_EQ(v, typed);
    EXPECT_TRUE(NextWrapVariant(ctx, typed, v, 1));
    EXPECT_EQ(v, std::string(77, 'a') + "b cd");
    EXPECT_FALSE(NextWrapVariant(ctx, typed, v, 1));

    // From column 11, line ends fall after characters 68 and 146.
    const std::string two = std::string(160, 'x');
    v.clear();
    std::vector<std::string> seen;
    while (NextWrapVariant(ctx, two, v, 11)) seen.push_back(v);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[1], std::string(68, 'x') + " " + std::string(92, 'x'));
    EXPECT_EQ(seen[2], std::string(146, 'x') + " " + std::string(14, 'x'));
    EXPECT_EQ(seen[3],
              std::string(68, 'x') + " " + std::string(78, 'x') + " " + std::string(14, 'x'));
    // A line end at a blank adds nothing.
    const std::string blank = std::string(77, 'a') + " cd";
    v.clear();
    NextWrapVariant(ctx, blank, v, 1);
    // The line end still counts as a choice, so the same text is offered a second time.
    EXPECT_TRUE(NextWrapVariant(ctx, blank, v, 1));
    EXPECT_EQ(v, blank);
  });
}

}  // namespace
}  // namespace ombi
