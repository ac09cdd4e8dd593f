#pragma once
// The access log: one line per request and per session, on standard error.
// It holds the time, the peer's address, the method, the path without its
// query, the status and a note of the server's own; never a header, a body,
// a cookie or a password.
#include <string>
#include <string_view>

namespace ombi::web {

// A path as the log shows it: query dropped, bytes outside printable ASCII
// as "?", at most 200 characters.
std::string LoggedPath(std::string_view target);

std::string AccessLine(std::string_view when, std::string_view peer, std::string_view method,
                       std::string_view target, int status, std::string_view note);

// The local time as "YYYY-MM-DD HH:MM:SS".
std::string LogTime();

// Writes one line to standard error in one write.
void WriteLogLine(const std::string& line);

}  // namespace ombi::web
