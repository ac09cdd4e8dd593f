#pragma once
// Whole-file reads of the system's files (lessons, results, best scores).
#include <filesystem>
#include <optional>
#include <string>

namespace ombi {

// The file's bytes, or nothing when it cannot be opened or read to its end.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);

}  // namespace ombi
