#pragma once
// Lesson records of a student's results file, filled slot by slot, for the
// tests that write classroom files by hand.
#include <cstdint>
#include <string>
#include <vector>

#include "shared/classroom/StudentRecords.h"

namespace ombi {
namespace support {

struct SlotData {
  const char* code;
  int passages, help, time, score;
};

// The record of lesson (its name as stored, code page 850) with the slots
// from 1 on.
inline LessonRecord Record(const std::string& lesson, bool current,
                           const std::vector<SlotData>& slots) {
  LessonRecord r;
  r.name = lesson;
  r.current = current ? 1 : 0;
  int i = 0;
  for (const SlotData& s : slots) {
    ResultSlot& slot = r.Slot(++i);
    slot.code = s.code;
    slot.passages = static_cast<uint8_t>(s.passages);
    slot.help = static_cast<int16_t>(s.help);
    slot.time = static_cast<int16_t>(s.time);
    slot.score = static_cast<int16_t>(s.score);
  }
  return r;
}

}  // namespace support
}  // namespace ombi
