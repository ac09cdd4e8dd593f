/*
 * Turns the command line into a WebOptions, or into one message naming the argument at fault.
 * ParseWebOptions walks the arguments in order: number options are looked up in a table that gives
 * their range and the field to fill, while listen addresses and origins go to their own parsers.
 * Those parsers write their outputs only once the whole text has passed, so a refused value leaves
 * the earlier one in place. A number given twice keeps its last value, while origins add up.
 */
#include "web/WebOptions.h"

#include <arpa/inet.h>

#include <cctype>
#include <charconv>

namespace ombi::web {

const char kWebUsage[] =
    "usage: ombiweb [--listen ADDR:PORT] [--classroom DIR] [--teacher-password-file FILE]\n"
    "               [--max-connections N] [--input-bytes-per-second N] [--idle-seconds N]\n"
    "               [--allowed-origin URL]... [--max-connections-per-address N]\n"
    "               [--max-sessions-per-address N] [--session-starts-per-second N]\n"
    "  --listen                 address and port (default 127.0.0.1:8080; port 0: any free one)\n"
    "  --classroom              the classroom directory the programs run in (default .)\n"
    "  --teacher-password-file  file whose first line is the teacher password; without it\n"
    "                           the teacher pages are off\n"
    "  --max-connections        running programs at once, and open page connections (200)\n"
    "  --input-bytes-per-second keyboard and mouse bytes a connection may send (4096)\n"
    "  --idle-seconds           a session without input for this long is ended (1800)\n"
    "  --allowed-origin         a page's origin accepted besides the server's own, such as\n"
    "                           https://ombi.school.example for an HTTPS proxy (repeatable)\n"
    "  --max-connections-per-address  open page connections from one client address (16)\n"
    "  --max-sessions-per-address     running programs of one client address (4)\n"
    "  --session-starts-per-second    programs one client address may start a second (2,\n"
    "                                 four seconds' worth at once)\n"
    "  Pupils who all come through one proxy share its address: raise the three\n"
    "  per-address limits to the class's size.\n";

namespace {

// The whole text must be a decimal number from low to high, both included. from_chars stops at the
// first character it cannot use, so "80x" leaves p short of end and fails; a leading blank or plus
// sign, or a number too big for int, fails as well. value is written only on success.
bool ParseNumber(const std::string& text, int low, int high, int& value) {
  int v = 0;
  const char* end = text.data() + text.size();
  const auto [p, ec] = std::from_chars(text.data(), end, v);
  if (ec != std::errc() || p != end || text.empty() || v < low || v > high) return false;
  value = v;
  return true;
}

// The buffer has the 16 bytes of an IPv6 address, the larger of the two kinds; only the verdict is
// used.
bool IsAddress(const std::string& a) {
  unsigned char buf[16];
  return inet_pton(AF_INET, a.c_str(), buf) == 1 || inet_pton(AF_INET6, a.c_str(), buf) == 1;
}

struct NumberOption {
  const char* name;
  int low, high;
  int WebOptions::*value;
};

constexpr NumberOption kNumbers[] = {
    {"--max-connections", 1, 10000, &WebOptions::maxConnections},
    {"--input-bytes-per-second", 16, 1 << 24, &WebOptions::inputBytesPerSecond},
    {"--idle-seconds", 1, 7 * 24 * 3600, &WebOptions::idleSeconds},
    {"--max-connections-per-address", 1, 10000, &WebOptions::connectionsPerAddress},
    {"--max-sessions-per-address", 1, 10000, &WebOptions::sessionsPerAddress},
    {"--session-starts-per-second", 1, 10000, &WebOptions::sessionStartsPerSecond},
};

const NumberOption* FindNumber(const std::string& name) {
  for (const NumberOption& n : kNumbers)
    if (name == n.name) return &n;
  return nullptr;
}

}  // namespace

bool ParseListen(const std::string& text, std::string& address, int& port) {
  // The last colon splits off the port, as an IPv6 address has colons of its own: "[::1]:8080"
  // gives "[::1]" and "8080", and the brackets then come off.
  const size_t colon = text.rfind(':');
  if (colon == std::string::npos) return false;
  std::string a = text.substr(0, colon);
  if (a.size() >= 2 && a.front() == '[' && a.back() == ']') a = a.substr(1, a.size() - 2);
  int p = 0;
  if (!ParseNumber(text.substr(colon + 1), 0, 65535, p)) return false;
  if (!a.empty() && !IsAddress(a)) return false;
  // ":9000" leaves a empty, so address keeps what it held and only the port changes.
  if (!a.empty()) address = a;
  port = p;
  return true;
}

bool ParseOrigin(const std::string& text, std::string& origin) {
  std::string o;
  for (char c : text) o += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (!o.empty() && o.back() == '/') o.pop_back();
  // The separator may start no further than index 8: it is at 4 after "http" and at 5 after
  // "https".
  const size_t scheme = o.rfind("://", 8);
  if (scheme == std::string::npos ||
      (o.compare(0, scheme, "http") != 0 && o.compare(0, scheme, "https") != 0))
    return false;
  const std::string host = o.substr(scheme + 3);
  if (host.empty()) return false;
  for (char c : host)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != ':' &&
        c != '[' && c != ']')
      return false;
  origin = o;
  return true;
}

bool ParseWebOptions(const std::vector<std::string>& args, WebOptions& opt, bool& help,
                     std::string& error) {
  help = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Help ends the parsing at once: what follows it is not checked, but a bad argument before it
    // has already failed.
    if (a == "--help" || a == "-h") {
      help = true;
      return true;
    }
    if (a == "--teacher-password") {
      error =
          "the teacher password is read from a file (--teacher-password-file), "
          "never from the command line";
      return false;
    }
    const NumberOption* number = FindNumber(a);
    const bool known = number || a == "--listen" || a == "--classroom" ||
                       a == "--teacher-password-file" || a == "--allowed-origin";
    if (!known) {
      error = "unknown argument: " + a;
      return false;
    }
    if (i + 1 >= args.size()) {
      error = a + " needs a value";
      return false;
    }
    // The next argument is taken as the value whatever it looks like, even when it starts with
    // dashes.
    const std::string& v = args[++i];
    bool ok = true;
    if (number) {
      ok = ParseNumber(v, number->low, number->high, opt.*(number->value));
    } else if (a == "--listen") {
      ok = ParseListen(v, opt.address, opt.port);
    } else if (a == "--classroom") {
      ok = !v.empty();
      opt.classroom = v;
    } else if (a == "--teacher-password-file") {
      ok = !v.empty();
      opt.passwordFile = v;
    } else {
      std::string origin;
      ok = ParseOrigin(v, origin);
      if (ok) opt.allowedOrigins.push_back(origin);
    }
    if (!ok) {
      error = "bad value for " + a + ": " + v;
      return false;
    }
  }
  return true;
}

}  // namespace ombi::web
