#pragma once
// The student's results file in memory and its fixed byte layout: ten lesson
// records of eighteen result slots, 1920 bytes, little-endian.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "shared/lesson/ExerciseList.h"

namespace ombi {

constexpr std::size_t kResultSlotSize = 10;
constexpr std::size_t kLessonRecordSize = 192;
constexpr std::size_t kStudentRecordSize = 1920;
constexpr int kLessonRecords = 10;
constexpr int kResultSlots = 18;
constexpr std::size_t kStudentNameWidth = 8;

// The one-character text made of the character 0: a free record or slot.
std::string FreeText();
bool IsFreeText(std::string_view text);

// One exercise's results (the in-memory meaning of a slot).
struct ResultSlot {
  ExerciseCode code = FreeText();
  uint8_t passages = 0;
  int16_t help = 0;   // percentage 0 to 100
  int16_t time = 0;   // seconds, all passages together
  int16_t score = 0;  // 0 to 1000

  bool Free() const { return IsFreeText(code); }
  void Clear() { *this = ResultSlot{}; }
};
using ExerciseResult = ResultSlot;

struct LessonRecord {
  std::string name = FreeText();  // lesson name, at most 8 characters
  uint8_t current = 0;            // 1 in the record of the lesson worked on last
  std::array<ResultSlot, kResultSlots> slots;
  uint16_t reserved = 0;

  // Slot i for exercise i, 1 to 18.
  ResultSlot& Slot(int i) { return slots[i - 1]; }
  const ResultSlot& Slot(int i) const { return slots[i - 1]; }
  bool Free() const { return IsFreeText(name); }
  void Clear() { *this = LessonRecord{}; }
};

struct StudentRecord {
  std::array<LessonRecord, kLessonRecords> lessons;

  // Record k, 1 to 10.
  LessonRecord& Lesson(int k) { return lessons[k - 1]; }
  const LessonRecord& Lesson(int k) const { return lessons[k - 1]; }
  void Clear() { *this = StudentRecord{}; }
};

// Byte layouts. Encoders write exactly the record's size at out; the bytes
// after a text's used length are 0.
void EncodeResultSlot(const ResultSlot& slot, uint8_t* out);
ResultSlot DecodeResultSlot(const uint8_t* in);
void EncodeLessonRecord(const LessonRecord& record, uint8_t* out);
LessonRecord DecodeLessonRecord(const uint8_t* in);

// The whole file: 1920 bytes.
std::string EncodeStudentRecord(const StudentRecord& record);
// False (and record untouched) when there are fewer than 1920 bytes; bytes
// beyond 1920 are ignored.
bool DecodeStudentRecord(std::string_view bytes, StudentRecord& record);

// The lesson of a record; empty for a free record (or one without a name).
std::string RecordLesson(const LessonRecord& record);

// The sum of the scores of the record's first count slots (all 18 when count
// is out of range).
long RecordTotal(const LessonRecord& record, int count = 18);

// A slot keeps the code of the exercise it was run for. Once the teacher has
// moved, deleted or inserted exercises, a slot whose code differs from that
// of the exercise now at its place holds another exercise's results: there
// they count as not done.
bool SlotHolds(const ResultSlot& slot, std::string_view code);

// Slot i's results as they count for exercise i of list: the slot itself, or
// an empty slot of the exercise's code when it holds another exercise's (or
// the list has no exercise i).
ResultSlot CountedSlot(const LessonRecord& record, int i, const ExerciseList& list);

// The sum of the counted scores of the list's exercises.
long ListTotal(const LessonRecord& record, const ExerciseList& list);

}  // namespace ombi
