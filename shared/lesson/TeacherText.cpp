#include "shared/lesson/TeacherText.h"

#include "shared/lesson/LessonParse.h"
#include "shared/platform/Cp850.h"
#include "shared/platform/TypedChars.h"

namespace ombi {
namespace {

constexpr char kEndOfFile = 26;

// What a character that code page 850 lacks is written as, beyond the one
// character folds of typed text (TypedCharToCp850); nullptr for none.
const char* Folded(char32_t cp) {
  switch (cp) {
    case U'\t':
    case 0x205F:
      return " ";
    case 0x201A:
      return "'";
    case 0x201F:
    case 0x2033:
      return "\"";
    case 0x2026:
      return "...";
    case 0x0152:
      return "OE";
    case 0x0153:
      return "oe";
    case 0x2212:
      return "-";
    case 0xFEFF:  // a byte-order mark inside the text: nothing to see
      return "";
    default:
      break;
  }
  if (cp >= 0x2000 && cp <= 0x200A) return " ";  // the typographic blanks
  if (cp >= 0x2010 && cp <= 0x2015) return "-";  // hyphens and dashes
  return nullptr;
}

bool IsControl(unsigned char c) { return (c < 32 && c != '\t') || c == 127; }

// One line of the file as code page 850.
std::string LineOfUtf8(std::string_view raw, TeacherText& out, int lineNumber) {
  std::string line;
  for (std::size_t i = 0; i < raw.size();) {
    const char32_t cp = DecodeUtf8(raw, i);
    if (const char* f = Folded(cp)) {
      line += f;
      continue;
    }
    // Quotes and no-break blanks as typed text has them; the PC's glyphs of
    // the control codes are no letters of a word list.
    const int byte = TypedCharToCp850(cp);
    if (byte >= 32 && byte != 127) {
      line += static_cast<char>(byte);
      continue;
    }
    line += '?';
    if (out.unplaceable++ == 0) out.firstUnplaceableLine = lineNumber;
  }
  return line;
}

std::string LineOfCp850(std::string_view raw) {
  std::string line(raw);
  for (char& c : line)
    if (c == '\t') c = ' ';
  return line;
}

}  // namespace

TeacherText DecodeTeacherText(std::string_view bytes) {
  TeacherText out;
  if (bytes.starts_with(kByteOrderMark)) {
    bytes.remove_prefix(kByteOrderMark.size());
    out.utf8 = true;
  }
  while (!bytes.empty() && bytes.back() == kEndOfFile) bytes.remove_suffix(1);
  for (unsigned char c : bytes)
    if (IsControl(c) && c != '\r' && c != '\n') {
      out.text = false;
      return out;
    }
  out.utf8 = out.utf8 || IsValidUtf8(bytes);

  int lineNumber = 0;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find_first_of("\r\n");
    const std::string_view raw = bytes.substr(0, end);
    std::size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
    if (end != std::string_view::npos && bytes[end] == '\r' && next < bytes.size() &&
        bytes[next] == '\n')
      ++next;
    bytes.remove_prefix(next);
    ++lineNumber;
    WrapRecord(out.utf8 ? LineOfUtf8(raw, out, lineNumber) : LineOfCp850(raw), out.lines);
  }
  while (!out.lines.empty() && out.lines.back().find_first_not_of(' ') == std::string::npos)
    out.lines.pop_back();
  return out;
}

std::string ImportedLessonBody(std::string_view bytes) {
  // A text the teacher wrote in today's editors: UTF-8, lines ending at LF
  // or CR LF.
  if (bytes.starts_with(kByteOrderMark) || IsValidUtf8(bytes)) {
    const TeacherText text = DecodeTeacherText(bytes);
    if (text.text) {
      std::string body;
      for (const std::string& line : text.lines) body += line + "\r\n";
      return body;
    }
  }
  return std::string(bytes);
}

}  // namespace ombi
