#pragma once
// Whether the bytes of a NAME.ELV file are a results file the student program
// wrote, so that a damaged or foreign file is reported rather than read as
// results.
#include <cstdint>
#include <string>
#include <string_view>

namespace ombi {

// Empty for a sound results file; otherwise what is wrong with it, for a
// teacher: its size, or the first record or slot whose fields cannot hold.
std::string StudentFileDamage(std::string_view bytes);

// What is wrong with a file of that size: empty for the size of a results
// file.
std::string StudentFileSizeDamage(std::uintmax_t size);

}  // namespace ombi
