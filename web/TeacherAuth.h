#pragma once
// The teacher's password and the sessions it opens.
#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ombi::web {

// True when typed is the secret. The time taken depends on the length of
// typed only, never on the secret or on where the two first differ.
bool SameSecret(std::string_view typed, std::string_view secret);

// The password is the file's first line (its line end dropped). False with a
// message when the file cannot be read or the password is empty.
bool ReadPasswordFile(const std::string& path, std::string& password, std::string& error);

// A random token of 32 bytes as 64 hexadecimal digits, from the kernel's
// generator; empty if the kernel gives none.
std::string NewToken();

// The sessions opened by a right password: random tokens kept in memory
// (a restart of the server closes them all), each for a fixed time.
class TeacherSessions {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::hours kLifetime{8};
  static constexpr size_t kMaxSessions = 64;

  // A new session's token; the oldest session goes when there are too many.
  std::string Open(Clock::time_point now);
  bool Valid(std::string_view token, Clock::time_point now);
  void Close(std::string_view token);

 private:
  struct Session {
    std::string token;
    Clock::time_point ends;
  };
  std::vector<Session> sessions_;
};

}  // namespace ombi::web
