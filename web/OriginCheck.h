#pragma once
// Whether a request may come from the page that sent it. A browser names the
// page's origin in an Origin header on every WebSocket upgrade and POST; a
// page of another site (or of another port of this host, which the browser
// counts as the same site and sends the teacher's cookie to) must not start
// a program or log in. Requests without the header (command-line clients)
// are not a browser's on behalf of another page and pass.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ombi::web {

// origin: the header's value, if the request has one. host: the request's
// Host header. allowed: origins as ParseOrigin gives them. True for the
// server's own origin ("http://" + host, in any case) and the allowed ones.
bool OriginAllowed(std::optional<std::string_view> origin, std::string_view host,
                   const std::vector<std::string>& allowed);

}  // namespace ombi::web
