/*
 * Checks the two-cell number field of TakeNumber and the drawing helper WriteAt. The table test
 * gives each script a fresh run and compares the number, bells, help counter, final text and
 * cursor; the other tests cover Escape and the caller's colours.
 */
#include <gtest/gtest.h>

#include "shared/answer/TakeNumber.h"
#include "shared/answer/WriteAt.h"
#include "tests/support/AnswerField.h"

namespace ombi {
namespace {

TEST(AnswerNumber, TypedNumbers) {
  struct Case {
    const char* name;
    Script script;
    int start, number, bells, counter;
  };
  // The second cell ends the entry without Enter, as Right then 7 shows. "x1" is taken whole and
  // refused with one bell: were the x refused alone, the digits 1 and 1 would end the entry as 11,
  // not 12. Help on a number that is already right costs nothing.
  const Case cases[] = {
      {"digit then blank", Script().Type("7").Key("Enter"), 0, 7, 0, 0},
      {"blank then digit", Script().Key("Right").Type("7"), 0, 7, 0, 0},
      {"two blanks", Script().Key("Enter"), 0, 0, 0, 0},
      {"kept", Script().Key("Enter"), 5, 5, 0, 0},
      {"not a number", Script().Type("x1").Type("12"), 0, 12, 1, 0},
      {"help", Script().Key("F1"), 0, 9, 0, 1},
      {"help on the right number", Script().Type("9").Key("F1"), 0, 9, 0, 0},
  };
  for (const Case& c : cases) {
    int number = c.start;
    uint16_t counter = 0;
    uint8_t highlight = 0;
    auto p = RunAnswer(c.script, [&](Context& ctx) {
      highlight = RoleAttr(ctx, kRoleHighlight);
      TakeNumber(ctx, number, {.col = 30, .row = 4, .role = kRoleInverse, .expected = 9}, counter);
    });
    EXPECT_FALSE(p->ScriptUsedUp()) << c.name;
    EXPECT_EQ(number, c.number) << c.name;
    EXPECT_EQ(p->Bells(), c.bells) << c.name;
    EXPECT_EQ(counter, c.counter) << c.name;
    const Snapshot s = p->Current();
    // The zero case has its text and colour left unchecked.
    if (c.number != 0) {
      // The number ends up right-aligned, so a 7 typed in the first cell is shown as " 7".
      EXPECT_EQ(s.Text(30, 4, 2), (c.number < 10 ? " " : "") + std::to_string(c.number)) << c.name;
      EXPECT_EQ(s.Attr(31, 4), highlight) << c.name;
    }
    EXPECT_EQ(s.cursorCol, 30);
    EXPECT_EQ(s.cursorRow, 4);
  }
}

TEST(AnswerNumber, EscapeKeepsTheNumber) {
  int number = 3;
  uint16_t counter = 0;
  bool escaped = false;
  // The 4 is on the screen when Escape comes, but the caller's variable still holds 3.
  RunAnswer(Script().Type("4").Key("Esc"), [&](Context& ctx) {
    escaped =
        TakeNumber(ctx, number, {.col = 30, .row = 4, .role = kRoleInverse, .expected = 9}, counter)
            .escaped;
  });
  EXPECT_TRUE(escaped);
  EXPECT_EQ(number, 3);
}

TEST(AnswerNumber, WriteAtKeepsTheCallersColours) {
  RunAnswer(Script(), [&](Context& ctx) {
    const uint8_t highlight = RoleAttr(ctx, kRoleHighlight);
    SetColourRole(ctx, kRoleAlert);
    // Both the raw attribute and the current role are compared, since restoring one without the
    // other would miscolour later output.
    const uint8_t before = ctx.Scr().Attr();
    WriteAt(ctx, 3, 7, "42", kRoleHighlight);
    EXPECT_EQ(ctx.Scr().GetCell(3, 7).ch, '4');
    EXPECT_EQ(ctx.Scr().GetCell(4, 7).attr, highlight);
    EXPECT_EQ(ctx.Scr().Attr(), before);
    EXPECT_EQ(ctx.screen.currentRole, kRoleAlert);
  });
}

}  // namespace
}  // namespace ombi
