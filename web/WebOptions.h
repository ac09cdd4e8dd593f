#pragma once
// The command line of ombiweb.
#include <string>
#include <vector>

namespace ombi::web {

struct WebOptions {
  std::string address = "127.0.0.1";  // an IP literal, never a name to look up
  int port = 8080;                    // 0: any free port, printed at start
  std::string classroom = ".";
  std::string passwordFile;  // empty: the teacher pages are off
  int maxConnections = 200;
  int inputBytesPerSecond = 4096;
  int idleSeconds = 30 * 60;
  // Origins a page may come from besides the server's own (a proxy's),
  // as "scheme://host[:port]" in lower case.
  std::vector<std::string> allowedOrigins;
  // What one client address may hold: open page connections (half-sent
  // requests among them), running programs, and programs started a second.
  int connectionsPerAddress = 16;
  int sessionsPerAddress = 4;
  int sessionStartsPerSecond = 2;
};

// Fills opt from the arguments (without the program name). False with a
// message in error for a bad argument; help is set for --help.
bool ParseWebOptions(const std::vector<std::string>& args, WebOptions& opt, bool& help,
                     std::string& error);

// "ADDR:PORT", "[V6ADDR]:PORT" or ":PORT" (the default address kept).
bool ParseListen(const std::string& text, std::string& address, int& port);

// "http://host[:port]" or "https://...", without a path (a final "/" is
// dropped), in lower case; false for anything else.
bool ParseOrigin(const std::string& text, std::string& origin);

extern const char kWebUsage[];

}  // namespace ombi::web
