/*
 * Checks the teacher's password and keeps the tokens of open sessions in a vector. Open drops
 * expired tokens and adds a new one, Valid looks one up and Close removes it, the last two through
 * SameSecret, which does not stop at the first difference. There is no lock, so calls on one
 * TeacherSessions must not overlap.
 */
#include "web/TeacherAuth.h"

#include <sys/random.h>

#include <algorithm>
#include <fstream>

namespace ombi::web {

bool SameSecret(std::string_view typed, std::string_view secret) {
  // Without this an empty typed text would equal an empty secret, and with other text the
  // remainder below would divide by zero.
  if (secret.empty()) return false;
  // Every byte of typed meets a byte of the secret (taken round), and the
  // lengths count as one more difference, so no early way out exists.
  unsigned diff = typed.size() == secret.size() ? 0u : 1u;
  // For the secret "abc", typed "abcabc" gives no differing byte; only the lengths keep diff at 1.
  for (size_t i = 0; i < typed.size(); ++i)
    diff |= static_cast<unsigned char>(typed[i]) ^
            static_cast<unsigned char>(secret[i % secret.size()]);
  return diff == 0;
}

bool ReadPasswordFile(const std::string& path, std::string& password, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read the teacher password file " + path;
    return false;
  }
  std::string line;
  std::getline(in, line);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.empty()) {
    error = "the teacher password file " + path + " holds no password on its first line";
    return false;
  }
  password = line;
  return true;
}

std::string NewToken() {
  unsigned char bytes[32];
  size_t got = 0;
  // getrandom may give fewer bytes than asked, so the loop asks for the rest.
  while (got < sizeof bytes) {
    const ssize_t n = getrandom(bytes + got, sizeof bytes - got, 0);
    if (n <= 0) return "";
    got += static_cast<size_t>(n);
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string t;
  for (unsigned char b : bytes) {
    t += kHex[b >> 4];
    t += kHex[b & 15];
  }
  return t;
}

std::string TeacherSessions::Open(Clock::time_point now) {
  std::erase_if(sessions_, [now](const Session& s) { return s.ends <= now; });
  // Sessions are appended with one equal lifetime, so the first is the oldest.
  if (sessions_.size() >= kMaxSessions) sessions_.erase(sessions_.begin());
  std::string token = NewToken();
  if (!token.empty()) sessions_.push_back({token, now + kLifetime});
  return token;
}

bool TeacherSessions::Valid(std::string_view token, Clock::time_point now) {
  bool found = false;
  // Every session is compared, in time that tells nothing of the tokens.
  for (const Session& s : sessions_)
    if (s.ends > now && SameSecret(token, s.token)) found = true;
  return found;
}

void TeacherSessions::Close(std::string_view token) {
  std::erase_if(sessions_, [token](const Session& s) { return SameSecret(token, s.token); });
}

}  // namespace ombi::web
