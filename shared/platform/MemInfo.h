#pragma once
// The available memory from the text of /proc/meminfo: the "MemAvailable:"
// line's kilobytes as bytes, capped at LONG_MAX; nothing when the line is
// missing or unreadable. No I/O: the caller reads the file.
#include <optional>
#include <string_view>

namespace ombi {

std::optional<long> AvailableBytes(std::string_view meminfo);

}  // namespace ombi
