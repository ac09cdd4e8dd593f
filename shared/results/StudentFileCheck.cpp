/*
 * Finds the first fault in the bytes of a results file and words it for display; an empty string
 * means that all checks passed. The size comes first, before anything is decoded. The lesson
 * records are then walked in order, with length and flag bytes read raw and the numbers taken from
 * the decoded record.
 */
#include "shared/results/StudentFileCheck.h"

#include <cstdint>

#include "shared/classroom/StudentRecords.h"

namespace ombi {

namespace {

std::string InRecord(int k, const std::string& what) {
  return "lesson record " + std::to_string(k) + " " + what;
}

}  // namespace

std::string StudentFileSizeDamage(std::uintmax_t size) {
  if (size == kStudentRecordSize) return std::string();
  return std::to_string(size) + " bytes where a results file has " +
         std::to_string(kStudentRecordSize);
}

std::string StudentFileDamage(std::string_view bytes, StudentRecord& decoded) {
  if (bytes.size() != kStudentRecordSize) return StudentFileSizeDamage(bytes.size());
  // From here on the caller's record is filled, even when a fault is reported below; a wrong size
  // leaves it untouched.
  DecodeStudentRecord(bytes, decoded);
  const auto* in = reinterpret_cast<const uint8_t*>(bytes.data());
  for (int k = 1; k <= kLessonRecords; ++k) {
    const uint8_t* rec = in + (k - 1) * kLessonRecordSize;
    // The decoder cuts an over-long length byte; here it marks the damage.
    if (rec[0] > kStudentNameWidth)
      return InRecord(k, "has a lesson name of " + std::to_string(rec[0]) + " characters");
    if (rec[9] > 1) return InRecord(k, "has a current flag of " + std::to_string(rec[9]));
    const LessonRecord& record = decoded.Lesson(k);
    for (int i = 1; i <= kResultSlots; ++i) {
      const uint8_t* raw = rec + 10 + (i - 1) * kResultSlotSize;
      const ResultSlot& slot = record.Slot(i);
      auto where = [i] { return "slot " + std::to_string(i); };
      if (raw[0] > 2)
        return InRecord(k, where() + " has a code of " + std::to_string(raw[0]) + " characters");
      // A free slot may hold any score and help, but its code length has been checked above.
      if (slot.Free()) continue;
      if (slot.score < 0 || slot.score > 1000)
        return InRecord(k, where() + " has a score of " + std::to_string(slot.score));
      if (slot.help < 0 || slot.help > 100)
        return InRecord(k, where() + " has a help of " + std::to_string(slot.help) + " %");
    }
  }
  return std::string();
}

}  // namespace ombi
