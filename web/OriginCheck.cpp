/*
 * Compares a request's Origin, in lower case, with the server's own address and then with the
 * allowed list, whose entries must already be in lower case to match.
 */
#include "web/OriginCheck.h"

#include <algorithm>
#include <cctype>

namespace ombi::web {

namespace {

std::string Lower(std::string_view s) {
  std::string out;
  for (char c : s) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

bool OriginAllowed(std::optional<std::string_view> origin, std::string_view host,
                   const std::vector<std::string>& allowed) {
  if (!origin) return true;
  const std::string o = Lower(*origin);
  if (!host.empty() && o == "http://" + Lower(host)) return true;
  return std::find(allowed.begin(), allowed.end(), o) != allowed.end();
}

}  // namespace ombi::web
