#pragma once
// Whole-file reads and safe writes of the system's files.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ombi {

// The file's bytes, or nothing when it cannot be opened or read to its end.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);

// Writes bytes to a temporary file beside path, flushes it to the disk and
// renames it over path (keeping the old file's permissions), so that a crash
// or a full disk leaves the old file whole. False on failure, when the old
// file is untouched and the temporary file removed.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace ombi
