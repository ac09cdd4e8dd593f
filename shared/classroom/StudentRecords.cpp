/*
 * Converts a student's results between structs and the fixed byte layout of the results file, and
 * totals the scores they hold. Encoding and decoding mirror each other at three levels: a student
 * record holds lesson records, which hold result slots. An offset changed on one side must change
 * on the other, and files already written would then be misread.
 */
#include "shared/classroom/StudentRecords.h"

#include <algorithm>
#include <cstring>

namespace ombi {

namespace {

// The low byte goes first whatever the machine's own order: 0x0203 is written 03 02.
void PutU16(uint8_t* out, uint16_t v) {
  out[0] = static_cast<uint8_t>(v & 0xFF);
  out[1] = static_cast<uint8_t>(v >> 8);
}

uint16_t GetU16(const uint8_t* in) { return static_cast<uint16_t>(in[0] | (in[1] << 8)); }

// A length byte and the characters, the rest of the field zero.
void PutText(uint8_t* out, std::size_t width, std::string_view text) {
  // Fills width + 1 bytes in all; longer text is cut, and clearing the field first leaves no old
  // characters behind a shorter one.
  const std::size_t n = std::min(text.size(), width);
  std::memset(out, 0, width + 1);
  out[0] = static_cast<uint8_t>(n);
  std::memcpy(out + 1, text.data(), n);
}

// A length byte beyond the field's width (a damaged file) is cut to it.
std::string GetText(const uint8_t* in, std::size_t width) {
  const std::size_t n = std::min<std::size_t>(in[0], width);
  return std::string(reinterpret_cast<const char*>(in + 1), n);
}

}  // namespace

// A single zero character, distinct from the empty text. The count is spelled out because the
// literal "\0" alone would convert to an empty string.
std::string FreeText() { return std::string(1, '\0'); }

bool IsFreeText(std::string_view text) { return text.size() == 1 && text[0] == '\0'; }

// Code in bytes 0 to 2, passages in 3, then help, time and score in two bytes each. The signed
// values pass through uint16_t and come back unchanged: -1 is stored as FF FF.
void EncodeResultSlot(const ResultSlot& slot, uint8_t* out) {
  PutText(out, 2, slot.code);
  out[3] = slot.passages;
  PutU16(out + 4, static_cast<uint16_t>(slot.help));
  PutU16(out + 6, static_cast<uint16_t>(slot.time));
  PutU16(out + 8, static_cast<uint16_t>(slot.score));
}

ResultSlot DecodeResultSlot(const uint8_t* in) {
  ResultSlot slot;
  slot.code = GetText(in, 2);
  slot.passages = in[3];
  slot.help = static_cast<int16_t>(GetU16(in + 4));
  slot.time = static_cast<int16_t>(GetU16(in + 6));
  slot.score = static_cast<int16_t>(GetU16(in + 8));
  return slot;
}

// The name fills bytes 0 to 8, the current exercise byte 9, the slots start at 10 and the reserved
// word sits at 190.
void EncodeLessonRecord(const LessonRecord& record, uint8_t* out) {
  PutText(out, kStudentNameWidth, record.name);
  out[9] = record.current;
  for (int i = 0; i < kResultSlots; ++i)
    EncodeResultSlot(record.slots[i], out + 10 + i * kResultSlotSize);
  PutU16(out + 190, record.reserved);
}

LessonRecord DecodeLessonRecord(const uint8_t* in) {
  LessonRecord record;
  record.name = GetText(in, kStudentNameWidth);
  record.current = in[9];
  for (int i = 0; i < kResultSlots; ++i)
    record.slots[i] = DecodeResultSlot(in + 10 + i * kResultSlotSize);
  // Kept as read, so that reading and rewriting a record does not alter it.
  record.reserved = GetU16(in + 190);
  return record;
}

std::string EncodeStudentRecord(const StudentRecord& record) {
  std::string bytes(kStudentRecordSize, '\0');
  auto* out = reinterpret_cast<uint8_t*>(bytes.data());
  for (int k = 0; k < kLessonRecords; ++k)
    EncodeLessonRecord(record.lessons[k], out + k * kLessonRecordSize);
  return bytes;
}

bool DecodeStudentRecord(std::string_view bytes, StudentRecord& record) {
  // Refused before the record is touched; bytes beyond the record's size are ignored.
  if (bytes.size() < kStudentRecordSize) return false;
  const auto* in = reinterpret_cast<const uint8_t*>(bytes.data());
  for (int k = 0; k < kLessonRecords; ++k)
    record.lessons[k] = DecodeLessonRecord(in + k * kLessonRecordSize);
  return true;
}

std::string RecordLesson(const LessonRecord& record) {
  if (record.Free()) return std::string();
  // Works on a copy, so the stored name keeps its bytes.
  std::string name = record.name.substr(0, kStudentNameWidth);
  // A damaged file's control bytes would move the cursor when shown.
  for (char& c : name)
    if (static_cast<unsigned char>(c) < 32) c = '?';
  return name;
}

long RecordTotal(const LessonRecord& record, int count) {
  // A count out of range, such as -1, means all the slots; 0 gives a total of 0.
  if (count < 0 || count > kResultSlots) count = kResultSlots;
  long total = 0;
  for (int i = 1; i <= count; ++i) total += record.Slot(i).score;
  return total;
}

bool SlotHolds(const ResultSlot& slot, std::string_view code) {
  // The code is cut to 2 characters because the slot's field holds no more.
  return !slot.Free() && slot.code == code.substr(0, 2);
}

// Gives slot i, counted from 1, only while its code matches the list's entry i. Otherwise a fresh
// slot bearing the list's code stands in, so results of another exercise are not counted; an i
// outside the list or the slots gives a default slot.
ResultSlot CountedSlot(const LessonRecord& record, int i, const ExerciseList& list) {
  if (i < 1 || i > std::min(list.count, kResultSlots)) return ResultSlot{};
  const ResultSlot& slot = record.Slot(i);
  const ExerciseCode& code = list.Entry(i).code;
  if (SlotHolds(slot, code)) return slot;
  ResultSlot empty;
  empty.code = code.substr(0, 2);
  return empty;
}

// Unlike RecordTotal, which adds the scores whatever their codes, this adds only slots that still
// match the list.
long ListTotal(const LessonRecord& record, const ExerciseList& list) {
  long total = 0;
  for (int i = 1; i <= std::min(list.count, kResultSlots); ++i)
    total += CountedSlot(record, i, list).score;
  return total;
}

}  // namespace ombi
