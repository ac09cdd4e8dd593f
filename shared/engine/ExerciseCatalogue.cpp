#include "shared/engine/ExerciseCatalogue.h"

#include <span>
#include <string_view>

#include "shared/engine/ExerciseKinds.h"
#include "shared/lesson/NumberLine.h"

namespace ombi {

namespace {

std::string FitTitle(std::string_view s) {
  std::string t(s.substr(0, kTitleWidth));
  t.resize(kTitleWidth, ' ');
  return t;
}

// The title part of a directive line: characters 3 onward, leading blanks
// dropped, fitted to 20 characters when not empty.
std::string OwnTitle(const std::string& line) {
  if (line.size() <= 2) return {};
  std::string_view rest(line);
  rest.remove_prefix(2);
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  return rest.empty() ? std::string() : FitTitle(rest);
}

// Reads the parameter lines after a directive, from line i onward.
class ParameterReader {
 public:
  ParameterReader(const LessonText& text, int& i) : text_(text), i_(i) {}

  // The first character of the next line; an empty line reads as '0'.
  char First() {
    const std::string& l = text_.Line(i_++);
    return l.empty() ? '0' : l[0];
  }
  // The same with '\0' for an empty line.
  char FirstOrNone() {
    const std::string& l = text_.Line(i_++);
    return l.empty() ? '\0' : l[0];
  }
  int Digit() { return First() - '0'; }
  bool Flag() { return First() == 'O'; }
  int Number() { return ParseNumberLine(text_.Line(i_++)); }
  // Passes a "#2" variant line; true when there was one.
  bool Variant() {
    const std::string& l = text_.Line(i_);
    if (l.size() >= 2 && l[0] == '#' && l[1] == '2') {
      ++i_;
      return true;
    }
    return false;
  }

 private:
  const LessonText& text_;
  int& i_;
};

bool IsDirective(const std::string& line) { return !line.empty() && line[0] == '&'; }

// Reads a kind's parameter lines: the code of the variant they choose, and
// the parameter (left at -1 for kinds without one).
ExerciseCode ReadParameters(const ExerciseKind& kind, ParameterReader& read, int16_t& parameter) {
  const std::span<const KindVariant> variants = kind.variants;
  switch (kind.lines) {
    case KindLines::None:
      break;
    case KindLines::Digit:
      parameter = static_cast<int16_t>(read.Digit());
      break;
    case KindLines::DigitFlags: {
      parameter = static_cast<int16_t>(read.Digit());
      std::string flags;
      for (std::size_t n = variants.front().select.size(); n > 0; --n)
        flags += read.Flag() ? 'O' : 'N';
      for (const KindVariant& v : variants)
        if (v.select == flags) return ExerciseCode(v.code);
      break;
    }
    case KindLines::Number:
      parameter = static_cast<int16_t>(read.Number());
      break;
    case KindLines::CodeDigit: {
      const char c = read.FirstOrNone();
      // An empty line leaves the code without its digit.
      return c == '\0' ? ExerciseCode(1, kind.letter) : ExerciseCode{kind.letter, c};
    }
    case KindLines::Variant:
      if (read.Variant()) return ExerciseCode(variants[1].code);
      break;
  }
  return ExerciseCode(variants.front().code);
}

}  // namespace

std::string BuiltInTitle(const ExerciseCode& code) {
  if (const KindVariant* v = FindVariant(code)) return FitTitle(v->title);
  // A code the table does not hold (a U with another digit) shows as the
  // kind's first variant.
  if (const ExerciseKind* k = FindKindOfCode(code)) return FitTitle(k->variants.front().title);
  return FitTitle("");
}

std::vector<std::string> ParameterLines(const ExerciseCode& code, int parameter) {
  const ExerciseKind* k = FindKindOfCode(code);
  const KindVariant* v = FindVariant(code);
  if (!k || !v) return {};
  std::vector<std::string> lines;
  switch (k->lines) {
    case KindLines::None:
      break;
    case KindLines::Digit:
    case KindLines::Number:
      lines.push_back(std::to_string(parameter));
      break;
    case KindLines::DigitFlags:
      lines.push_back(std::to_string(parameter));
      for (char f : v->select) lines.emplace_back(1, f);
      break;
    case KindLines::CodeDigit:
    case KindLines::Variant:
      if (!v->select.empty()) lines.emplace_back(v->select);
      break;
  }
  return lines;
}

ExerciseListChanges BuildExerciseList(LessonText& text, ExerciseList& list) {
  ExerciseListChanges changes;
  int& count = list.count;
  count = 0;
  bool run = false;
  int i = 1;
  for (;;) {
    while (i <= text.lineCount && !IsDirective(text.Line(i))) ++i;
    if (i > text.lineCount) {
      if (text.lineCount < kMaxLessonLines) {
        text.SetLine(++text.lineCount, "&Z");
        changes.appendedEnd = true;
      } else {
        changes.noRoomForEnd = true;  // the end slot is the line after the text
      }
      const int endLine = changes.appendedEnd ? text.lineCount : text.lineCount + 1;
      list.Entry(count + 1).firstLine = static_cast<uint16_t>(endLine);
      return changes;
    }

    const std::string& directive = text.Line(i);
    char letter = directive.size() >= 2 ? directive[1] : ' ';
    const std::string own = OwnTitle(directive);
    if (letter == 'X' && !own.empty()) letter = 'W';

    ++i;
    ++count;
    list.Entry(count).firstLine = static_cast<uint16_t>(i - 1);

    if (letter == 'X') {
      if (run && count >= 2 && list.Entry(count - 1).title.starts_with("DIVERS      "))
        --count;
      else
        run = true;
    } else {
      run = false;
    }
    ExerciseEntry& e = list.Entry(count);
    e.parameter = -1;

    if (letter == 'Z') {
      --count;
      return changes;
    }
    const ExerciseKind* kind = FindKind(letter);
    if (!kind) {
      // A 19th directive is dropped whatever its letter: the list never
      // holds more than 18 entries and the end slot.
      if (count <= kMaxExercises) {
        e.code.assign(1, '?');
        e.title = FitTitle("*** erreur ***");
        changes.errorAt = i - 1;
        // The error entry ends the list; its lines run to the next directive.
        while (i <= text.lineCount && !IsDirective(text.Line(i))) ++i;
        list.Entry(count + 1).firstLine = static_cast<uint16_t>(i);
        return changes;
      }
    } else {
      ParameterReader read(text, i);
      e.code = ReadParameters(*kind, read, e.parameter);
      e.title = BuiltInTitle(e.code);
      if (letter == 'W' && count >= 2) {
        ExerciseEntry& prev = list.Entry(count - 1);
        if (!prev.code.empty() && (prev.code[0] == 'W' || prev.code[0] == 'X') &&
            prev.title == own) {
          prev.code[0] = 'X';
          --count;
          run = true;
        }
      }
    }

    if (!own.empty()) list.Entry(count).title = own;

    if (count > kMaxExercises) {
      count = kMaxExercises;
      const int line = list.Entry(kMaxExercises + 1).firstLine;
      text.SetLine(line, "&Z");
      changes.tooManyAt = line;
      return changes;
    }
  }
}

int ExerciseFirstLine(const LessonText& text, const ExerciseList& list, int n) {
  if (n <= 0) return 1;
  if (n <= list.count + 1) return list.Entry(n).firstLine;
  return text.lineCount + 1;
}

}  // namespace ombi
