/*
 * Encodes lines into word codes and checks the dictionary's sorted index, its capacity and its
 * lookups. EncodeLine adds unknown words as it meets them, so codes depend on the order of the
 * calls, while the index lists those codes by the words' byte order for FindWord to search.
 */
#include <gtest/gtest.h>

#include <string>

#include "shared/text/Dictionary.h"

namespace ombi {
namespace {

// Case makes "Le" and "le" different words, whereas the second "chat" reuses code 2.
TEST(TextDictionary, CodesInOrderOfAppearanceAndSortedIndex) {
  Dictionary d;
  const auto codes = EncodeLine(d, "Le chat, le chat *** et Le\x1f");
  EXPECT_EQ(codes, (std::vector<WordCode>{1, 2, 3, 4, 2, 5, 6, 1, 7}));
  EXPECT_EQ(d.count, 7);
  EXPECT_EQ(d.Word(5), "***");  // typed asterisks are a word of their own
  EXPECT_EQ(d.Word(7), "");     // the line-end mark
  // Index in byte order: "" < "***" < "," < "Le" < "chat" < "et" < "le".
  EXPECT_EQ(d.index, std::string("\x07\x05\x03\x01\x02\x06\x04"));
  int pos = 0;
  EXPECT_TRUE(FindWord(d, "", pos));
  EXPECT_EQ(pos, 1);
  EXPECT_TRUE(FindWord(d, "le", pos));
  EXPECT_EQ(pos, 7);
  // A failed search still sets pos, to the 1-based place where the word would be inserted.
  EXPECT_FALSE(FindWord(d, "dort", pos));
  EXPECT_EQ(pos, 6);  // between "chat" and "et"
  EXPECT_FALSE(FindWord(d, "zz", pos));
  EXPECT_EQ(pos, 8);
}

TEST(TextDictionary, FullTableGivesCodeZero) {
  Dictionary d;
  // Codes start at 1, so "w7" gets 8 and "w254" the last one, 255.
  for (int i = 0; i < 255; ++i) EncodeLine(d, "w" + std::to_string(i));
  EXPECT_EQ(d.count, 255);
  EXPECT_EQ(EncodeLine(d, "nouveau w7 w254"), (std::vector<WordCode>{0, 8, 255}));
  EXPECT_EQ(d.count, 255);
  EXPECT_EQ(d.Word(0), "***");
  int pos = 0;
  EXPECT_FALSE(FindWord(d, "***", pos));  // entry 0 is never found
  // A strict comparison of neighbours also rules out duplicates in the index.
  for (size_t i = 1; i < d.index.size(); ++i)
    EXPECT_LT(d.Word(static_cast<WordCode>(d.index[i - 1])),
              d.Word(static_cast<WordCode>(d.index[i])));
}

TEST(TextDictionary, ResetAndEmptyText) {
  Dictionary d;
  EncodeLine(d, "un deux");
  ResetDictionary(d);
  EXPECT_EQ(d.count, 0);
  EXPECT_TRUE(d.index.empty());
  EXPECT_TRUE(EncodeLine(d, "").empty());
  EXPECT_TRUE(EncodeLine(d, "    ").empty());
  EXPECT_EQ(EncodeLine(d, "deux"), std::vector<WordCode>{1});
}

// The stored word and the searched one are both cut to 20 characters, so longer words with the
// same beginning share an entry.
TEST(TextDictionary, LongTokenIsFoundByItsFirstTwentyCharacters) {
  Dictionary d;
  EncodeLine(d, "anticonstitutionnellement");
  int pos = 0;
  EXPECT_TRUE(FindWord(d, "anticonstitutionnellementXYZ", pos));
  EXPECT_EQ(d.Word(1), "anticonstitutionnell");
}

}  // namespace
}  // namespace ombi
