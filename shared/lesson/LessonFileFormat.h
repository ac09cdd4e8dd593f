#pragma once
// The fixed values of this system's lesson files. Other tools that read or
// write lessons need exactly these (see the README's lesson file format).
#include <cstddef>
#include <cstdint>

namespace ombi {

// First line of every lesson file, followed by CR LF, never scrambled.
inline constexpr const char* kLessonSignature = "OMBI lesson v1";
inline constexpr const char* kLessonExtension = "OMD";

// Body scrambling: a 16-bit counter starts here and is increased before each
// body byte; the key byte of a position is (multiplier * low byte of the
// counter + addend) mod 256, and stored = (key - plain) mod 256. A start of
// 0 stores bodies plain.
inline constexpr uint16_t kScrambleStart = 0x4F4D;  // "OM"
inline constexpr int kScrambleMultiplier = 37;
inline constexpr int kScrambleAddend = 101;

// Shape of the lesson text in memory.
inline constexpr int kMaxLessonLines = 400;
inline constexpr std::size_t kLessonLineWidth = 78;

// The loader's record cut for over-long physical lines.
inline constexpr std::size_t kRecordSplitAfter = 200;  // blank or comma past this
inline constexpr std::size_t kRecordMaxLength = 251;

// The most bytes a lesson file can use: a signature line of at most 20
// characters and CR LF, then 400 records, each at most 251 characters and
// CR LF and each giving at least one line. Nothing past this can reach the
// text, so the programs read no further.
inline constexpr std::size_t kMaxSignatureLength = 20;
inline constexpr std::size_t kMaxLessonFileBytes =
    kMaxSignatureLength + 2 + kMaxLessonLines * (kRecordMaxLength + 2);

}  // namespace ombi
