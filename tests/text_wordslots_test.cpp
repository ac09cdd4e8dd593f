#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "shared/text/WordSlots.h"

namespace ombi {
namespace {

TEST(WordSlots, UnwrittenSlotsReadEmptyAndCopiesAreTheirOwn) {
  const WordSlots none;
  EXPECT_EQ(none[1], "");
  EXPECT_EQ(none[kListWords], "");

  WordSlots words;
  words[3] = "chat";
  EXPECT_EQ(words[1], "");
  WordSlots copy = words;
  copy[3] = "chien";
  EXPECT_EQ(words[3], "chat");
  EXPECT_EQ(copy[3], "chien");
  copy = none;
  EXPECT_EQ(std::as_const(copy)[3], "");
}

// A word moved one slot up through its own reference, as the contractions do
// when a word becomes two: the first write must not move the other slots.
TEST(WordSlots, AReferenceStaysValidWhileAnotherSlotIsWritten) {
  WordSlots fresh;
  const std::string& first = fresh[1];
  fresh[kListWords] = "fin";
  EXPECT_EQ(&first, &fresh[1]);

  WordSlots words;
  words[1] = "l'arbre";
  words[2] = words[1];
  EXPECT_EQ(words[2], "l'arbre");
}

}  // namespace
}  // namespace ombi
