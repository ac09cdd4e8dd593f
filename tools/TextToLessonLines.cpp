#include "tools/TextToLessonLines.h"

#include <cstdio>

#include "shared/platform/Cp850.h"

namespace ombi {

namespace {

std::string CodePoint(char32_t cp) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(cp));
  return buf;
}

bool IsRealReplacementCharacter(std::string_view s, std::size_t at) {
  return s.substr(at, 3) == "\xEF\xBF\xBD";
}

}  // namespace

ConvertedText TextToLessonLines(std::string_view text) {
  ConvertedText result;
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  int lineNumber = 0;
  while (!text.empty()) {
    const std::size_t lf = text.find('\n');
    std::string_view raw = text.substr(0, lf);
    text.remove_prefix(lf == std::string_view::npos ? text.size() : lf + 1);
    if (raw.ends_with('\r')) raw.remove_suffix(1);
    ++lineNumber;

    std::string line;
    int column = 0;
    for (std::size_t i = 0; i < raw.size();) {
      const std::size_t start = i;
      const char32_t cp = DecodeUtf8(raw, i);
      ++column;
      const int byte = UnicodeToCp850(cp);
      std::string problem;
      if (cp == U'\r') {
        problem = "carriage return inside a line";
      } else if (cp == U'\t') {
        problem = "tab character: a lesson holds blanks only";
      } else if (cp == 0xFFFD && !IsRealReplacementCharacter(raw, start)) {
        problem = "invalid UTF-8";
      } else if (byte < 0) {
        problem = "character " + CodePoint(cp) + " (" + std::string(raw.substr(start, i - start)) +
                  ") cannot be written in code page 850";
      }
      if (problem.empty()) {
        line += static_cast<char>(byte);
      } else {
        result.problems.push_back({lineNumber, column, problem});
        line += '?';
      }
    }
    result.lines.push_back(std::move(line));
  }
  return result;
}

std::string JoinAsBody(const std::vector<std::string>& lines) {
  std::string body;
  for (const std::string& l : lines) body += l + "\r\n";
  return body;
}

}  // namespace ombi
