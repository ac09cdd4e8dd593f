/*
 * Picks one cookie out of a request header and builds the value that sets or removes the
 * teacher's.
 */
#include "web/Cookies.h"

namespace ombi::web {

std::string_view CookieValue(std::string_view header, std::string_view name) {
  while (!header.empty()) {
    const size_t semi = header.find(';');
    std::string_view pair = header.substr(0, semi);
    header = semi == std::string_view::npos ? std::string_view() : header.substr(semi + 1);
    while (!pair.empty() && pair.front() == ' ') pair.remove_prefix(1);
    while (!pair.empty() && pair.back() == ' ') pair.remove_suffix(1);
    const size_t eq = pair.find('=');
    // Only the first "=" separates name and value: in "a=1; b=x=y", b gives "x=y". The first
    // cookie of that name wins.
    if (eq != std::string_view::npos && pair.substr(0, eq) == name) return pair.substr(eq + 1);
  }
  return {};
}

std::string SessionCookie(std::string_view token, int maxAgeSeconds) {
  std::string c(kTeacherCookie);
  c += '=';
  c += token;
  c += "; Path=/teacher; HttpOnly; SameSite=Strict; Max-Age=";
  // A Max-Age of 0 makes the browser drop the cookie.
  c += std::to_string(token.empty() ? 0 : maxAgeSeconds);
  return c;
}

}  // namespace ombi::web
