#pragma once
// The teacher session's cookie.
#include <string>
#include <string_view>

namespace ombi::web {

inline constexpr std::string_view kTeacherCookie = "ombi_teacher";

// The value of the cookie called name in a Cookie header, empty if absent.
std::string_view CookieValue(std::string_view header, std::string_view name);

// The Set-Cookie value for a session token: scripts cannot read it and no
// other site's page sends it. An empty token gives the cookie that removes it.
std::string SessionCookie(std::string_view token, int maxAgeSeconds);

}  // namespace ombi::web
