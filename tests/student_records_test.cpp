/*
 * Checks how a student's results are laid out in bytes, how lessons take and give up the ten
 * records, and how a chosen or reopened lesson is tied to its record. The layout and assignment
 * tests work on a plain StudentRecord; the others run a callback on a StudentContext, with
 * scripted keys where a picker has to be answered. Byte positions count from 0, while records and
 * slots count from 1.
 */
#include <gtest/gtest.h>

#include <string>

#include "shared/classroom/LessonChoice.h"
#include "shared/classroom/StudentRecords.h"
#include "shared/engine/LessonLoad.h"
#include "student/StudentContext.h"
#include "tests/support/StudentDir.h"

namespace ombi {
namespace {

using support::StudentDirTest;

// Plain char may be signed, so without the cast bytes from 0x80 up could compare as negative
// numbers.
uint8_t At(const std::string& b, std::size_t i) { return static_cast<uint8_t>(b[i]); }

TEST(StudentRecords, BytesSitAtTheirOffsets) {
  StudentRecord r;
  LessonRecord& lesson = r.Lesson(2);
  lesson.name = "FABLE";
  lesson.current = 1;
  ResultSlot& slot = lesson.Slot(3);
  slot.code = "E1";
  slot.passages = 2;
  slot.help = 25;
  slot.time = 300;
  slot.score = 812;
  const std::string b = EncodeStudentRecord(r);
  // Ten records of 192 bytes: a length byte, 8 name bytes and a flag, then 18 slots of 10 bytes,
  // then 2 closing bytes.
  ASSERT_EQ(b.size(), 1920u);

  // Record 1 is free: the one-character text of the character 0.
  EXPECT_EQ(At(b, 0), 1);
  EXPECT_EQ(At(b, 1), 0);
  EXPECT_EQ(At(b, 10), 1);  // its first slot is free too
  EXPECT_EQ(At(b, 11), 0);

  const std::size_t base = 192;  // record 2
  EXPECT_EQ(At(b, base), 5);
  EXPECT_EQ(b.substr(base + 1, 5), "FABLE");
  EXPECT_EQ(At(b, base + 6), 0);             // the unused name bytes are 0
  EXPECT_EQ(At(b, base + 9), 1);             // current flag
  // Slot n starts 10 + (n - 1) * 10 bytes into its record, so slot 3 of record 2 is at 192 + 30 =
  // 222.
  const std::size_t s = base + 10 + 2 * 10;  // slot 3
  EXPECT_EQ(At(b, s), 2);
  EXPECT_EQ(b.substr(s + 1, 2), "E1");
  EXPECT_EQ(At(b, s + 3), 2);
  EXPECT_EQ(At(b, s + 4), 25);
  EXPECT_EQ(At(b, s + 5), 0);
  EXPECT_EQ(At(b, s + 6), 0x2C);  // 300 little-endian
  EXPECT_EQ(At(b, s + 7), 0x01);
  EXPECT_EQ(At(b, s + 8), 0x2C);  // 812 = 0x032C
  EXPECT_EQ(At(b, s + 9), 0x03);
  EXPECT_EQ(At(b, base + 190), 0);
  EXPECT_EQ(At(b, base + 191), 0);

  StudentRecord back;
  ASSERT_TRUE(DecodeStudentRecord(b, back));
  EXPECT_EQ(EncodeStudentRecord(back), b);
  EXPECT_EQ(back.Lesson(2).Slot(3).score, 812);
  EXPECT_TRUE(back.Lesson(1).Free());
}

TEST(StudentRecords, AFileOfTheOriginalLayoutReadsBack) {
  // Bytes as an old program left them: stale characters after the used
  // lengths, a negative help, a damaged length byte.
  std::string b(1920, 'x');
  for (int k = 0; k < 10; ++k) {
    const std::size_t base = k * 192;
    b[base] = 1, b[base + 1] = 0;
    b[base + 9] = 0;
    for (int i = 0; i < 18; ++i) {
      const std::size_t s = base + 10 + i * 10;
      b[s] = 1, b[s + 1] = 0;
      for (int j = 3; j < 10; ++j) b[s + j] = 0;
    }
    b[base + 190] = b[base + 191] = 0;
  }
  // The literals are split because a hex escape takes in the hex digits that follow it: joined,
  // the length 6 and the letter C would become one character.
  b.replace(0, 7,
            "\x06"
            "CONTES");
  b[9] = 1;
  // The "?" lies in the second code byte while the length is 1, so it must not reach the decoded
  // code.
  b.replace(10, 10,
            std::string("\x01"
                        "A"
                        "?"
                        "\x03"
                        "\xff\xff"
                        "\x10\x27"
                        "\xe8\x03",
                        10));
  b[192 * 3] = 12;  // a length beyond the field
  StudentRecord r;
  ASSERT_TRUE(DecodeStudentRecord(b, r));
  EXPECT_EQ(r.Lesson(1).name, "CONTES");
  EXPECT_EQ(r.Lesson(1).current, 1);
  const ResultSlot& s = r.Lesson(1).Slot(1);
  EXPECT_EQ(s.code, "A");
  EXPECT_EQ(s.passages, 3);
  // Help is a signed 16-bit value, so FF FF gives -1; the time bytes 10 27 give 0x2710 = 10000.
  EXPECT_EQ(s.help, -1);
  EXPECT_EQ(s.time, 10000);
  EXPECT_EQ(s.score, 1000);
  EXPECT_TRUE(r.Lesson(1).Slot(2).Free());
  EXPECT_TRUE(r.Lesson(2).Free());
  // The damaged length of 12 is cut to the 8 bytes of the name field, and the rest of the file
  // still loads.
  EXPECT_EQ(r.Lesson(4).name.size(), 8u);
  EXPECT_FALSE(DecodeStudentRecord(b.substr(0, 1919), r));
}

TEST(LessonRecords, NewLessonsFillRecordsOneToTenThenTheOldestGoes) {
  StudentRecord r;
  for (int i = 1; i <= 10; ++i) {
    EXPECT_EQ(AssignLessonRecord(r, "L" + std::to_string(i)), i);
    // The score equals the lesson's number, which shows below whether results move together with
    // their lesson.
    r.Lesson(i).Slot(1).score = static_cast<int16_t>(i);
  }
  // The eleventh lesson moves the others down by one record, dropping L1, and takes record 10 with
  // cleared slots, so that L10's old score does not show under the new name.
  EXPECT_EQ(AssignLessonRecord(r, "ONZE"), 10);
  EXPECT_EQ(r.Lesson(1).name, "L2");
  EXPECT_EQ(r.Lesson(1).Slot(1).score, 2);
  EXPECT_EQ(r.Lesson(9).name, "L10");
  EXPECT_EQ(r.Lesson(10).name, "ONZE");
  EXPECT_TRUE(r.Lesson(10).Slot(1).Free());
  EXPECT_EQ(r.Lesson(10).Slot(1).score, 0);
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(r.Lesson(k).current, k == 10 ? 1 : 0);

  // A lesson done before keeps its record and its results.
  EXPECT_EQ(AssignLessonRecord(r, "L5"), 4);
  EXPECT_EQ(r.Lesson(4).Slot(1).score, 5);
  EXPECT_EQ(r.Lesson(4).current, 1);
  EXPECT_EQ(r.Lesson(10).current, 0);
}

class LessonChoiceTest : public StudentDirTest {};

TEST_F(LessonChoiceTest, RecordQueriesOfTheStudent) {
  Run(Script(), [](StudentContext& ctx) {
    StudentRecord& r = ctx.student.record;
    // With no lesson recorded, the current record falls back to 1 while the last one is 0. Such a
    // record also counts as complete, so completeness alone does not show that anything was
    // played.
    EXPECT_EQ(CurrentLessonRecord(ctx.student.record), 1);
    EXPECT_EQ(LastLessonRecord(ctx.student.record), 0);
    EXPECT_TRUE(LessonComplete(ctx.student.record, 1));  // every slot free
    r.Lesson(1).name = "A";
    r.Lesson(3).name = "B";
    r.Lesson(1).current = 1;
    r.Lesson(3).current = 1;
    // With two current flags set, the higher record wins.
    EXPECT_EQ(CurrentLessonRecord(ctx.student.record), 3);
    EXPECT_EQ(LastLessonRecord(ctx.student.record), 3);
    r.Lesson(3).Slot(1).code = "A";
    r.Lesson(3).Slot(2).code = "E1";
    r.Lesson(3).Slot(1).passages = 1;
    EXPECT_FALSE(LessonComplete(ctx.student.record, 3));
    r.Lesson(3).Slot(2).passages = 4;
    EXPECT_TRUE(LessonComplete(ctx.student.record, 3));

    ctx.student.currentRecord = 3;
    ctx.lesson.exercises.count = 2;
    ctx.lesson.exercises.Entry(1).code = "A";
    ctx.lesson.exercises.Entry(2).code = "E1";
    EXPECT_EQ(LastExerciseDone(ctx.student, ctx.lesson.exercises), 2);
    r.Lesson(3).Slot(2).passages = 0;
    EXPECT_EQ(LastExerciseDone(ctx.student, ctx.lesson.exercises), 1);
    r.Lesson(3).Slot(5).passages = 1;  // beyond the exercise count
    EXPECT_EQ(LastExerciseDone(ctx.student, ctx.lesson.exercises), 1);
  });
}

TEST_F(LessonChoiceTest, OpenLessonAfterItShrankFromEightToSixExercises) {
  WriteLesson("FABLE.OMD", 6);
  Run(Script(), [](StudentContext& ctx) {
    ctx.student.currentRecord = 2;
    LessonRecord& rec = ctx.student.record.Lesson(2);
    rec.name = "FABLE";
    for (int i = 1; i <= 8; ++i) {
      rec.Slot(i).code = "A";
      rec.Slot(i).passages = static_cast<uint8_t>(i);
      rec.Slot(i).help = static_cast<int16_t>(10 * i);
      rec.Slot(i).time = static_cast<int16_t>(100 + i);
      rec.Slot(i).score = static_cast<int16_t>(500 + i);
    }
    // Set beforehand, so that the check after OpenLesson can show that the flag is cleared.
    ctx.student.resultsChanged = true;
    OpenLesson(ctx, ctx.student, "FABLE");
    ASSERT_EQ(ctx.lesson.exercises.count, 6);
    EXPECT_FALSE(ctx.student.resultsChanged);
    for (int i = 1; i <= 6; ++i) {
      const ExerciseEntry& e = ctx.lesson.exercises.Entry(i);
      EXPECT_EQ(e.passages, i);
      EXPECT_EQ(e.help, 10 * i);
      EXPECT_EQ(e.time, 100 + i);
      EXPECT_EQ(rec.Slot(i).code, "A");
    }
    for (int i = 7; i <= 8; ++i) {
      // Free does not look at the counts left behind, so code that reads a slot has to ask Free
      // before using its passages or score.
      EXPECT_TRUE(rec.Slot(i).Free());
      EXPECT_EQ(rec.Slot(i).passages, i);  // kept until the slot is reused
      EXPECT_EQ(rec.Slot(i).score, 500 + i);
    }
    // Free slots count as done: the lesson is complete once 1 to 6 are.
    EXPECT_TRUE(LessonComplete(ctx.student.record, 2));
  });
}

TEST_F(LessonChoiceTest, ChooseLessonPicksAFileAndGivesItsRecord) {
  WriteLesson("FABLE.OMD", 2);
  WriteLesson("CONTE.OMD", 2);
  auto p = Run(Script().Key("Ctrl-End").Key("Enter").Key("Esc"), [](StudentContext& ctx) {
    // Record 1 is taken, so the chosen lesson must land in record 2.
    ctx.student.record.Lesson(1).name = "AUTRE";
    std::string name;
    int k = 0;
    ChooseLesson(ctx, ctx.student.record, name, k);
    EXPECT_TRUE(name == "FABLE" || name == "CONTE");
    EXPECT_EQ(k, 2);
    EXPECT_EQ(ctx.student.record.Lesson(2).name, name);
    EXPECT_EQ(CurrentLessonRecord(ctx.student.record), 2);

    std::string again = "x";
    int k2 = 7;
    ChooseLesson(ctx, ctx.student.record, again, k2);  // Escape
    // Escape empties the name but leaves the number alone, so a caller has to recognise a
    // cancelled choice by the name.
    EXPECT_EQ(again, "");
    EXPECT_EQ(k2, 7);
    EXPECT_EQ(LastLessonRecord(ctx.student.record), 2);
  });
  EXPECT_TRUE(p->Current().Contains("Sélectionner la leçon"));
}

}  // namespace
}  // namespace ombi
