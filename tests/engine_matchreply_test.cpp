// The check of a typed reply against a dialogue group's variants, with the
// English contractions accepted in either form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/engine/MatchReply.h"
#include "shared/engine/ReplyGroup.h"
#include "shared/platform/Cp850.h"
#include "shared/platform/ScriptedPlatform.h"
#include "shared/text/TextStrings.h"
#include "tests/support/Scenario.h"

namespace ombi {
namespace {

struct Checked {
  bool right = false;
  std::string typed;  // as MatchReply leaves it
  std::string model;  // the group's model reply afterwards, written out
  ExerciseCounts counts;
  int cursor = 0;  // the line cursor after the group was read
};

// Reads one group of the lines (after a first "*" line) and checks typed.
Checked Check(const std::vector<std::string>& group, const std::string& typed) {
  std::vector<std::string> lesson{"*"};
  lesson.insert(lesson.end(), group.begin(), group.end());
  lesson.insert(lesson.end(), {"&Z", "fin"});
  Checked out;
  ScriptedPlatform p{Script()};
  support::RunScene(p, lesson, [&](Context& ctx) {
    ctx.lesson.lineCursor = 2;
    EXPECT_TRUE(ReadGroupVariants(ctx, PartEnd(ctx)));
    out.cursor = ctx.lesson.lineCursor;
    ReplyGroup g = PrepareGroup(ctx, out.counts);
    out.typed = typed;
    out.right = MatchReply(ctx, g, out.typed);
    out.model = BlockToText(g.model, ctx.text.table.dictionary);
  });
  return out;
}

struct Case {
  std::vector<std::string> group;
  std::string typed;
  bool right;
};

TEST(MatchReply, ContractionsAreAcceptedInEitherForm) {
  const std::vector<Case> cases = {
      {{"[Q]", "I don't know.", "*"}, "I don't know.", true},
      {{"[Q]", "I don't know.", "*"}, "I do not know.", true},
      {{"[Q]", "I do not know.", "*"}, "I don't know.", true},
      {{"[Q]", "I don't know.", "*"}, "I  don't   know .", true},  // blanks do not count
      {{"[Q]", "It's raining.", "*"}, "It is raining.", true},
      {{"[Q]", "He has gone.", "*"}, "He's gone.", true},  // the second reading
      {{"[Q]", "He's gone.", "*"}, "He is gone.", true},
      {{"[Q]", "No, it isn't!", "*"}, "No, it is not!", true},
      {{"[Q]", "You won't, I can't.", "*"}, "You will not, I can not.", true},
      // A contraction that ends a statement stays as it is written.
      {{"[Q]", "Yes, he's.", "*"}, "Yes, he's.", true},
      {{"[Q]", "Yes, he's.", "*"}, "Yes, he is.", false},
      {{"[Q]", "Yes, he is.", "*"}, "Yes, he's.", false},
      // At the end of a reply without a mark after it, it is expanded.
      {{"[Q]", "I think he's", "*"}, "I think he is", true},
      // A question mark does not stop it.
      {{"[Q]", "Is he?", "[ ]", "Where's he?", "*"}, "Where is he?", true},
      // All capitals are not in the tables.
      {{"[Q]", "IT'S late.", "*"}, "IT IS late.", false},
      // Either variant.
      {{"[Q]", "Yes, I do.", "[ ]", "Yes.", "*"}, "Yes.", true},
      {{"[Q]", "Yes, I do.", "[ ]", "Yes.", "*"}, "Yes, I do.", true},
      {{"[Q]", "Yes, I do.", "[ ]", "Yes.", "*"}, "Yes, I do not.", false},
      // A variant written with "#" is taken as written, and so is the answer.
      {{"[Q]", "#I don't know.", "*"}, "I don't know.", true},
      {{"[Q]", "#I don't know.", "*"}, "I do not know.", false},
      {{"[Q]", "#I don't know.", "*"}, "#I don't know.", false},
      // Variants before it are expanded, the answer no more.
      {{"[Q]", "I don't know.", "[ ]", "#I dunno.", "*"}, "I do not know.", true},
      {{"[Q]", "I don't know.", "[ ]", "#I dunno.", "*"}, "I don't know.", false},
      {{"[Q]", "I don't know.", "[ ]", "#I dunno.", "*"}, "I dunno.", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group[1] + " / " + c.typed);
    EXPECT_EQ(Check(c.group, c.typed).right, c.right);
  }
}

TEST(MatchReply, TheMarkStandsWhereTheAnswerAsTypedGoesWrong) {
  const std::string mark = Cp("█");
  struct MarkCase {
    std::vector<std::string> group;
    std::string typed, marked;
  };
  const std::vector<MarkCase> cases = {
      // Found against the expanded answer, carried back into the word.
      {{"[Q]", "I don't know.", "*"}, "I don't knw.", "I don't kn" + mark + "w."},
      {{"[Q]", "I don't know.", "*"}, "I do not knw.", "I do not kn" + mark + "w."},
      // In the second of two equal words.
      {{"[Q]", "It's it, it's it.", "*"}, "It's it, it's is.", "It's it, it's i" + mark + "s."},
      // At the end: appended.
      {{"[Q]", "I don't know it.", "*"}, "I don't know", "I don't know" + mark},
      // In a word the expansion made: where the answer as typed went wrong.
      {{"[Q]", "I will go.", "*"}, "I won't go.", "I w" + mark + "on't go."},
      // Without any contraction in the answer.
      {{"[Q]", "I like it.", "*"}, "I lik it.", "I lik" + mark + " it."},
  };
  for (const MarkCase& c : cases) {
    SCOPED_TRACE(c.typed);
    const Checked r = Check(c.group, c.typed);
    EXPECT_FALSE(r.right);
    EXPECT_EQ(r.typed, c.marked);
  }
}

TEST(MatchReply, AfterAFailedAttemptTheHelpShowsTheClosestVariant) {
  const std::vector<std::string> group{"[Q]", "Yes, I do.", "[ ]", "No, I don't.", "*"};
  EXPECT_EQ(Check(group, "Yes, I did.").model, "Yes, I do. ");
  // The variants are compared in their expanded form.
  EXPECT_EQ(Check(group, "No, I dont.").model, "No, I do not. ");
}

TEST(ReplyGroup, CountsComeFromTheFirstVariantAsTheStudentSeesIt) {
  // Two sentences of 5 and 3 tokens, 20 and 12 letters: 8 items, 52 seconds;
  // a "#" dropped counts no letter, the second variant nothing.
  for (const std::string first :
       {"Hello, lovely friends. Welcome home.", "#Hello, lovely friends. Welcome home."}) {
    SCOPED_TRACE(first);
    const Checked r = Check({"[Q]", first, "[ ]", "Hi there, all of you.", "*"}, "x");
    EXPECT_EQ(r.counts.itemCount, 8);
    EXPECT_EQ(r.counts.timeAllowance, 52);
  }
  // A reply on two lines: the line end between them is no token.
  const Checked two = Check({"[Q]", "Yes,", "I do.", "*"}, "Yes, I do.");
  EXPECT_TRUE(two.right);
  EXPECT_EQ(two.counts.itemCount, 5);
  EXPECT_EQ(two.counts.timeAllowance, 18);
}

TEST(ReplyGroup, MoreVariantsThanTheTableHoldsKeepTheFirstOnes) {
  std::vector<std::string> group{"[Q]", "v1."};
  for (int v = 2; v <= 12; ++v) group.insert(group.end(), {"[ ]", "v" + std::to_string(v) + "."});
  group.push_back("*");
  EXPECT_TRUE(Check(group, "v10.").right);
  EXPECT_FALSE(Check(group, "v11.").right);
  // The rest of the group is passed: the cursor stands after its "*" line.
  EXPECT_EQ(Check(group, "v1.").cursor, 2 + static_cast<int>(group.size()));
}

TEST(ReplyGroup, TheGroupStopsAtTheNextDirective) {
  ScriptedPlatform p{Script()};
  support::RunScene(p, {"*", "[Q]", "Yes.", "&X", "[R]", "No.", "*", "&Z", "fin"},
                    [&](Context& ctx) {
                      ctx.lesson.lineCursor = 2;
                      ASSERT_EQ(PartEnd(ctx), 4);
                      EXPECT_TRUE(ReadGroupVariants(ctx, 4));
                      EXPECT_EQ(ctx.lesson.lineCursor, 4);  // the directive is not taken
                      EXPECT_EQ(ctx.text.table.blockCount, 1);
                      EXPECT_EQ(BlockToText(ctx.text.table.blocks[1], ctx.text.table.dictionary),
                                "Yes. ");  // no line end before the directive
                      // Nothing more to read before it: the dialogue is over.
                      EXPECT_FALSE(ReadGroupVariants(ctx, 4));
                      EXPECT_EQ(ctx.lesson.lineCursor, 4);
                    });
}

}  // namespace
}  // namespace ombi
