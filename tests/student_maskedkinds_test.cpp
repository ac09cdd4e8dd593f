// The silhouette and decoding kinds run by the student program itself: the
// runner's scoring of their counts and the result slot written.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "shared/classroom/StudentRecords.h"
#include "shared/engine/CodedText.h"
#include "shared/platform/Cp850.h"
#include "shared/screen/MainFrame.h"
#include "student/StudentProgram.h"
#include "tests/support/StudentDir.h"

namespace ombi {
namespace {

using support::SnapshotOf;
using support::StudentDirTest;
using support::TrimRight;

class MaskedKinds : public StudentDirTest {
 protected:
  static std::unique_ptr<ScriptedPlatform> Ombi(Script script) {
    auto p = std::make_unique<ScriptedPlatform>(std::move(script));
    p->Run(RunStudentProgram);
    return p;
  }

  // Title, name, the lesson picker's first lesson for a new student.
  static Script NewStudent(const char* name) {
    Script s;
    s.Key("Enter").Type(name).Key("Enter").Key("Enter");
    return s;
  }

  // "Fin", the class for the best scores, the table.
  static void Leave(Script& s) { s.Type("f").Type("CM1").Key("Enter").Key("Enter"); }

  static ResultSlot SlotOf(const std::string& file, int n) {
    StudentRecord r;
    EXPECT_TRUE(DecodeStudentRecord(ReadBytes(file), r)) << file;
    return r.Lesson(1).Slot(n);
  }
};

TEST_F(MaskedKinds, SilhouetteThroughCommencerScoresHelpAndTime) {
  support::WriteLessonLines("CHAT.OMD", {"[Le chat]", "Le chat dort. Il dort bien.", "*", "&K", "4",
                                         "N", "O", "&Z", "fin"});
  Script s = NewStudent("marie");
  s.Type("c").Snap("start").Wait(12000).Key("F1").Type("chat dort bien").Key("Enter");
  s.Snap("done").Key("Enter");
  Leave(s);
  auto p = Ombi(std::move(s));
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_EQ(p->ExitCode(), 0);

  const Snapshot& start = SnapshotOf(*p, "start");
  EXPECT_EQ(start.Text(24, 1, 17), " 1 \xC2\xB7 SILHOUETTE 2");
  EXPECT_EQ(start.Text(62, 1, 7), "F1-Aide");
  EXPECT_EQ(TrimRight(start.Text(2, 4, 78)), "Le _________. Il _________.");
  EXPECT_EQ(TrimRight(SnapshotOf(*p, "done").Text(2, 4, 78)), "Le chat dort. Il dort bien.");

  // 16 letters to find, one help, 12 seconds within the 42 allowed:
  // 1000 - 1000 / 16 - 12 / 5 = 936; help 1 / 16 = 6 %.
  const ResultSlot slot = SlotOf("MARIE.ELV", 1);
  EXPECT_EQ(slot.code, "K2");
  EXPECT_EQ(slot.passages, 1);
  EXPECT_EQ(slot.score, 936);
  EXPECT_EQ(slot.help, 6);
  EXPECT_EQ(slot.time, 12);
}

TEST_F(MaskedKinds, DecodingByWordsFromTheExercisePicker) {
  support::WriteLessonLines(
      "CHAT.OMD", {"[Le chat]", "Le chat dort. Il dort bien.", "*", "&M", "4", "&Z", "fin"});
  Script s = NewStudent("paul");
  s.Type("e").Snap("pick").Key("Enter").Snap("start").Wait(10000);
  s.Type("chat dort bien").Key("Enter").Snap("done").Key("Enter");
  s.Key("Esc");  // the picker comes back after the exercise
  Leave(s);
  auto p = Ombi(std::move(s));
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_EQ(p->ExitCode(), 0);
  EXPECT_TRUE(SnapshotOf(*p, "pick").Contains("DECRYPTAGE 1"));
  const Snapshot& start = SnapshotOf(*p, "start");
  EXPECT_EQ(start.Text(24, 1, 17), " 1 \xC2\xB7 DECRYPTAGE 1");
  EXPECT_EQ(start.Text(18, 20, 5), "A B C");
  EXPECT_EQ(TrimRight(SnapshotOf(*p, "done").Text(2, 4, 78)), "Le chat dort. Il dort bien.");

  // 16 letters, no help, 10 seconds within the 32 allowed: 1000 - 10 / 5.
  const ResultSlot slot = SlotOf("PAUL.ELV", 1);
  EXPECT_EQ(slot.code, "M");
  EXPECT_EQ(slot.passages, 1);
  EXPECT_EQ(slot.score, 998);
  EXPECT_EQ(slot.help, 0);
}

// The code of the first block that ombi draws: its generator is seeded from
// the virtual clock's start, as a fresh context seeded now is.
std::string ProgramsFirstCode() {
  ScriptedPlatform p{Script()};
  std::string code;
  support::RunScene(p, {}, [&](Context& ctx) {
    SeedRandom(ctx.platform, ctx.rng);
    code = DrawCodeOfLetter(ctx, CodeSymbols(CodeSymbolSet::Letters));
  });
  return code;
}

TEST_F(MaskedKinds, DecodingByLettersThroughCommencerWithOneHelp) {
  support::WriteLessonLines("CHAT.OMD",
                            {"[Le chat]", "Le chat dort.", "*", "&O", "4", "&Z", "fin"});
  const std::string code = ProgramsFirstCode();
  const std::string symbols = CodeSymbols(CodeSymbolSet::Letters);
  int last = 0;
  for (char c : std::string("chatdor")) last = std::max(last, int(symbols.find(code[c - 'a'])) + 1);
  Script s = NewStudent("lea");
  s.Type("c").Snap("start").Wait(20000).Key("F1");  // slot 1 by help
  for (int k = 2; k <= last; ++k) s.Type(std::string(1, char('a' + code.find(symbols[k - 1]))));
  s.Snap("done").Key("Enter");
  Leave(s);
  auto p = Ombi(std::move(s));
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_EQ(p->ExitCode(), 0);
  const Snapshot& start = SnapshotOf(*p, "start");
  EXPECT_EQ(start.Text(24, 1, 17), " 1 \xC2\xB7 DECRYPTAGE 2");
  EXPECT_EQ(static_cast<char>(start.Char(5, 4)), code['c' - 'a']);
  EXPECT_EQ(TrimRight(SnapshotOf(*p, "done").Text(2, 4, 78)), "Le chat dort.");

  // 26 letters, one help, 20 seconds within 130: 1000 - 1000 / 26 - 20 / 5.
  const ResultSlot slot = SlotOf("LEA.ELV", 1);
  EXPECT_EQ(slot.code, "O");
  EXPECT_EQ(slot.score, 958);
  EXPECT_EQ(slot.help, 4);  // 1 / 26 = 3.8 %
}

}  // namespace
}  // namespace ombi
