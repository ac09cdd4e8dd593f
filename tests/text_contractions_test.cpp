/*
 * Splits typed text into rows, expands English contractions and compares the rebuilt text. The
 * reading number settles what an ambiguous 's stands for: "He's gone" becomes "He is gone" under 1
 * and "He has gone" under 2. A second route expands a coded block, where new words have to get
 * dictionary codes first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/text/Contractions.h"
#include "shared/text/Dictionary.h"
#include "shared/text/SplitText.h"
#include "shared/text/TextStrings.h"

namespace ombi {
namespace {

// Hands back the rebuilt text and, through any, whether the call reported an expansion. RowsToText
// leaves a blank after the last word, hence the blanks ending the expected strings.
std::string Expanded(const char* text, int reading, bool* any = nullptr) {
  WordRows r = SplitSentences(text);
  const bool a = ExpandContractions(r, reading);
  if (any) *any = a;
  return RowsToText(r);
}

TEST(TextContractions, TypedRowsInBothReadings) {
  struct Case {
    const char* text;
    int reading;
    const char* want;
    bool any;
  } cases[] = {
      {"It's raining.", 1, "It is raining. ", true},
      {"Yes, it's!", 1, "Yes, it's ! ", false},
      {"Yes, he's.", 2, "Yes, he's. ", false},
      {"No, it isn't!", 1, "No, it is not ! ", true},
      {"He's gone", 1, "He is gone ", true},
      {"He's gone", 2, "He has gone ", true},
      {"There's one", 2, "There is one ", true},
      {"I'd go. I'm here?", 2, "I had go. I am here ? ", true},
      {"i'm", 1, "i'm ", false},
      {"IT'S", 1, "IT'S ", false},
      {"won't", 1, "will not ", true},
      {"Won't", 1, "Will not ", true},
      {"can't", 1, "can not ", true},
      {"Let's go", 1, "Let us go ", true},
      {"A plain row", 1, "A plain row ", false},
  };
  for (const auto& c : cases) {
    bool any = false;
    EXPECT_EQ(Expanded(c.text, c.reading, &any), c.want) << c.text << " " << c.reading;
    EXPECT_EQ(any, c.any) << c.text;
  }
}

// One contraction plus 99 words makes 100. Splitting "it's" would need a 101st place, so the row
// stays whole and the result is false.
TEST(TextContractions, FullRowStopsExpanding) {
  std::string text = "it's";
  for (int i = 0; i < 99; ++i) text += " x";
  WordRows r = SplitSentences(text);
  ASSERT_EQ(r.rows[1].wordCount, 100);
  EXPECT_FALSE(ExpandContractions(r, 1));
  EXPECT_EQ(r.rows[1].wordCount, 100);
  EXPECT_EQ(r.rows[1].words[1], "it's");
}

TEST(TextContractions, BlockExpansionAddsWordsToTheDictionary) {
  Dictionary d;
  TextBlock b;
  b.sentenceCount = 2;
  for (int s = 1; s <= 2; ++s) {
    CodedSentence& cs = b.sentences[s];
    // Codes are stored from index 1, so the count is raised before the store.
    for (WordCode c : EncodeLine(d, s == 1 ? "He's gone ." : "No , he isn't . Yes , he's ."))
      cs.codes[++cs.wordCount] = c;
  }
  EXPECT_TRUE(ExpandBlockContractions(b, d));
  EXPECT_EQ(BlockToText(b, d), "He is gone. No, he is not. Yes, he's. ");
  // "He's", "gone" and the full stop were three codes; the expansion adds one.
  EXPECT_EQ(b.sentences[1].wordCount, 4);
  int pos = 0;
  EXPECT_TRUE(FindWord(d, "is", pos));
  EXPECT_TRUE(FindWord(d, "not", pos));
}

}  // namespace
}  // namespace ombi
