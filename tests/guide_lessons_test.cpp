// The README's example lessons (doc/lessons): clean for ombilesson check,
// and together one exercise of every kind that runs.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "shared/engine/ExerciseKinds.h"
#include "tests/support/BuiltProgram.h"

namespace ombi {
namespace {

TEST(GuideLessons, TheExamplesAreCleanAndShowEveryKind) {
  std::set<char> letters;
  for (const std::string name : {"GUIDE1", "GUIDE2"}) {
    const auto a = support::RunBuiltProgram(
        "ombilesson", "check '" OMBI_SOURCE_DIR "/doc/lessons/" + name + ".txt'");
    EXPECT_EQ(a.code, 0) << name << "\n" << a.out;
    // The exercise list: "  1  A   LECTURE ...", one row per exercise.
    for (size_t at = a.out.find("\n "); at != std::string::npos; at = a.out.find("\n ", at + 1)) {
      const size_t code = a.out.find_first_not_of(" 0123456789", at + 1);
      if (code != std::string::npos && a.out.compare(code, 3, "end") != 0)
        letters.insert(a.out[code]);
    }
  }
  // Every kind that runs, as the kinds table has them.
  std::set<char> running;
  for (const ExerciseKind& k : ExerciseKinds())
    if (k.routine != nullptr) running.insert(k.letter);
  EXPECT_EQ(std::string(letters.begin(), letters.end()),
            std::string(running.begin(), running.end()));
}

}  // namespace
}  // namespace ombi
