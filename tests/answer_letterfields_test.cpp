/*
 * Runs TakeLetterFields on scripted keys and clicks and checks the letters, colours, cursor, help
 * count and Escape result that follow. Row5 pairs the expected letters with their places,
 * RunFields makes the call inside RunAnswer, and the tests read the Result together with the
 * snapshots its platform keeps. ScriptUsedUp tells two endings apart: false means the routine
 * returned by itself, true that it still wanted input when the script ran dry.
 */
#include <gtest/gtest.h>

#include "shared/answer/TakeLetterFields.h"
#include "tests/support/AnswerField.h"

namespace ombi {
namespace {

struct Fields {
  std::vector<std::string> expected;
  std::vector<FieldPlace> places;
};

// Fields at row 5 from column 5, 15 columns apart.
Fields Row5(std::vector<std::string> expected) {
  Fields f;
  f.expected = std::move(expected);
  // Two fields start at columns 5 and 20, and a fifth starts at 65. The tests use these columns as
  // plain numbers, so a change of spacing must be carried into them.
  for (size_t i = 0; i < f.expected.size(); ++i)
    f.places.push_back({5 + 15 * static_cast<int>(i), 5});
  return f;
}

struct Result {
  // Held here so that the snapshots and the last screen can still be read after the run.
  std::unique_ptr<BusyTypingPlatform> p;
  bool escaped = false;
  uint16_t help = 0;
  uint8_t bright = 0, alert = 0, normal = 0;
};

Result RunFields(Script script, const Fields& f, FieldMode mode = FieldMode::kAny) {
  Result r;
  r.p = RunAnswer(std::move(script), [&](Context& ctx) {
    // Looking up a role's attribute takes the Context, which the tests have only in this callback,
    // so the values are copied out for later comparison.
    r.bright = RoleAttr(ctx, kRoleBright);
    r.alert = RoleAttr(ctx, kRoleAlert);
    r.normal = RoleAttr(ctx, kRoleNormal);
    // A false return stands for Escape, hence the negation.
    r.escaped = !TakeLetterFields(ctx,
                                  {.blockNumber = 1,
                                   .fieldCount = static_cast<int>(f.expected.size()),
                                   .expected = f.expected,
                                   .places = f.places,
                                   .mode = mode},
                                  ctx.engine.spareHelp);
    r.help = ctx.engine.spareHelp;
  });
  return r;
}

TEST(AnswerLetterFields, HasTypedLetters) {
  // Blanks and underscores count as an untouched field, while a mark such as "-" counts as typed.
  EXPECT_FALSE(HasTypedLetters(""));
  EXPECT_FALSE(HasTypedLetters("_ __"));
  EXPECT_TRUE(HasTypedLetters("_a_"));
  EXPECT_TRUE(HasTypedLetters("-"));
}

TEST(AnswerLetterFields, OnlyAnEnterConfirmsTheFields) {
  const Fields f = Row5({"ch", "at"});
  // Both right without Enter: the fields are taken again.
  Result open = RunFields(Script().Type("chat"), f);
  EXPECT_TRUE(open.p->ScriptUsedUp());
  // The next Enter confirms both; they show in role 3 and the routine ends.
  Result done = RunFields(Script().Type("chat").Key("Enter"), f);
  EXPECT_FALSE(done.p->ScriptUsedUp()) << done.p->Report();
  EXPECT_FALSE(done.escaped);
  const Snapshot s = done.p->Current();
  EXPECT_EQ(s.Text(5, 5, 2), "ch");
  EXPECT_EQ(s.Text(20, 5, 2), "at");
  EXPECT_EQ(s.Attr(5, 5), done.bright);
  EXPECT_EQ(s.Attr(21, 5), done.bright);
}

TEST(AnswerLetterFields, EnterShowsWhatIsRightWrongAndUntouched) {
  const Fields f = Row5({"ab", "cd", "ef", "gh", "i-j"});
  // "ab" fills field 1 and moves on to field 2, "xd" fills that one wrongly and moves on to field
  // 3, so the Enter falls while fields 3 to 5 are untouched.
  Result r = RunFields(Script().Type("ab").Type("xd").Key("Enter").Snap("confirmed").Key("Esc"), f);
  EXPECT_TRUE(r.escaped);
  const Snapshot& s = r.p->Snapshots().at(0);
  EXPECT_EQ(s.Text(5, 5, 2), "ab");
  EXPECT_EQ(s.Attr(5, 5), r.bright);
  EXPECT_EQ(s.Text(20, 5, 2), "xd");
  EXPECT_EQ(s.Attr(20, 5), r.alert);
  EXPECT_EQ(s.Text(35, 5, 2), "__");
  EXPECT_EQ(s.cursorCol, 35);  // field 3 is taken again after the Enter
  EXPECT_EQ(s.Text(50, 5, 2), "__");
  EXPECT_EQ(s.Attr(50, 5), r.normal);
  EXPECT_EQ(s.Text(65, 5, 3), "_-_");  // marks stay visible
}

TEST(AnswerLetterFields, LeftGoesToTheNearestEarlierOpenField) {
  const Fields f = Row5({"ab", "cd", "ef"});
  Result r = RunFields(Script()
                           .Type("ab")    // field 1 right, goes on to field 2
                           .Key("Enter")  // field 1 done; field 2 taken again
                           .Key("Left")   // field 1 is done: round to field 3
                           .Snap("third")
                           .Key("Left")  // back to field 2
                           .Snap("second")
                           .Type("cdef")   // fields 2 and 3
                           .Key("Enter"),  // field 2 taken again in the next pass
                       f);
  EXPECT_FALSE(r.p->ScriptUsedUp()) << r.p->Report();
  ASSERT_EQ(r.p->Snapshots().size(), 2u);
  EXPECT_EQ(r.p->Snapshots()[0].cursorCol, 35);
  EXPECT_EQ(r.p->Snapshots()[1].cursorCol, 20);
  const Snapshot s = r.p->Current();
  EXPECT_EQ(s.Attr(20, 5), r.bright);
  EXPECT_EQ(s.Attr(35, 5), r.bright);
}

TEST(AnswerLetterFields, AClickMovesToTheClickedField) {
  const Fields f = Row5({"ch", "at"});
  // The click hits the second cell of field 2, yet the cursor lands on its first, column 20. Once
  // "at" fills the last field, entry goes round to field 1, which takes "ch".
  Result r = RunFields(Script()
                           .Click(21, 5)  // in field 1: leaves it for field 2
                           .Snap("second")
                           .Type("at")
                           .Type("ch")
                           .Key("Enter"),
                       f);
  EXPECT_FALSE(r.p->ScriptUsedUp()) << r.p->Report();
  EXPECT_EQ(r.p->Snapshots().at(0).cursorCol, 20);
  EXPECT_EQ(r.p->Current().Text(5, 5, 2), "ch");
  EXPECT_EQ(r.p->Current().Text(20, 5, 2), "at");
}

TEST(AnswerLetterFields, HelpRevealsTheLetterAndChargesTheEntry) {
  const Fields f = Row5({"ch"});
  // Left steps back onto the wrong "x". The first F1 puts "c" there and the second gives "h", so
  // two letters are charged and Enter finds the field right.
  Result r = RunFields(Script().Type("x").Key("Left").Key("F1").Key("F1").Key("Enter"), f);
  EXPECT_FALSE(r.p->ScriptUsedUp()) << r.p->Report();
  EXPECT_EQ(r.help, 2);
  EXPECT_EQ(r.p->Current().Attr(5, 5), r.bright);
}

}  // namespace
}  // namespace ombi
