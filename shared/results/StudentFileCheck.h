#pragma once
// Whether the bytes of a NAME.ELV file are a results file the student program
// wrote, so that a damaged or foreign file is reported rather than read as
// results.
#include <cstdint>
#include <string>
#include <string_view>

#include "shared/classroom/StudentRecords.h"

namespace ombi {

// Empty for a sound results file; otherwise what is wrong with it, for a
// teacher: its size, or the first record or slot whose fields cannot hold.
// The bytes are decoded into record on the way (when they have the size),
// so that a reader that checks them need not decode them again.
std::string StudentFileDamage(std::string_view bytes, StudentRecord& record);

// What is wrong with a file of that size: empty for the size of a results
// file.
std::string StudentFileSizeDamage(std::uintmax_t size);

}  // namespace ombi
