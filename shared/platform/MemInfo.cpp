/*
 * Walks the text line by line and parses the number on the first line that starts with the key.
 */
#include "shared/platform/MemInfo.h"

#include <algorithm>
#include <charconv>
#include <climits>

namespace ombi {

std::optional<long> AvailableBytes(std::string_view meminfo) {
  constexpr std::string_view kKey = "MemAvailable:";
  for (size_t at = 0; at < meminfo.size();) {
    const size_t end = std::min(meminfo.find('\n', at), meminfo.size());
    std::string_view line = meminfo.substr(at, end - at);
    at = end + 1;
    if (!line.starts_with(kKey)) continue;
    line.remove_prefix(kKey.size());
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    unsigned long long kb = 0;
    const auto [next, ec] = std::from_chars(line.data(), line.data() + line.size(), kb);
    // The limit is tested before multiplying, so kb * 1024 always fits a long. A number too big
    // for from_chars leaves kb at 0, hence the separate check of ec.
    if (ec == std::errc::result_out_of_range || kb > LONG_MAX / 1024) return LONG_MAX;
    if (ec != std::errc() || next == line.data()) return std::nullopt;
    return static_cast<long>(kb * 1024);
  }
  return std::nullopt;
}

}  // namespace ombi
