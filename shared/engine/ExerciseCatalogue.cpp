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

bool IsDirective(const std::string& line) { return !line.empty() && line[0] == '&'; }

// The code of the variant whose flags these are; the first variant when none
// has them.
ExerciseCode VariantOfFlags(const ExerciseKind& kind, const std::string& flags) {
  for (const KindVariant& v : kind.variants) {
    bool same = v.select.size() == flags.size();
    for (std::size_t k = 0; same && k < flags.size(); ++k)
      same = (v.select[k] == 'O') == (flags[k] == 'O');  // any flag but O means no
    if (same) return ExerciseCode(v.code);
  }
  return ExerciseCode(kind.variants.front().code);
}

}  // namespace

std::string BuiltInTitle(const ExerciseCode& code) {
  if (const KindVariant* v = FindVariant(code)) return FitTitle(v->title);
  // A code the table does not hold (a U with another digit) shows as the
  // kind's first variant.
  if (const ExerciseKind* k = FindKindOfCode(code)) return FitTitle(k->variants.front().title);
  return FitTitle("");
}

void ReadParameterLines(const LessonText& text, const ExerciseKind& kind, int& line,
                        ExerciseEntry& e) {
  const std::span<const KindVariant> variants = kind.variants;
  e.parameter = -1;
  e.flags.clear();
  e.code = ExerciseCode(variants.front().code);
  switch (kind.lines) {
    case KindLines::None:
      break;
    case KindLines::DigitFlags:
      for (std::size_t n = variants.front().select.size(); n > 0; --n)
        e.flags += ParseFlagLine(text.Line(line + static_cast<int>(e.flags.size()) + 1));
      e.code = VariantOfFlags(kind, e.flags);
      [[fallthrough]];
    case KindLines::Digit:
    case KindLines::Number:
      // A line that is no number reads as 0; ombilesson check says so.
      e.parameter = static_cast<int16_t>(ParseNumberLine(text.Line(line)).value_or(0));
      line += 1 + static_cast<int>(e.flags.size());
      break;
    case KindLines::CodeDigit: {
      const std::string& l = text.Line(line++);
      // An empty line leaves the code without its digit.
      e.code = l.empty() ? ExerciseCode(1, kind.letter) : ExerciseCode{kind.letter, l[0]};
      break;
    }
    case KindLines::Variant: {
      const std::string& l = text.Line(line);
      if (l.size() >= 2 && l[0] == '#' && l[1] == '2') {
        ++line;
        e.code = ExerciseCode(variants[1].code);
      }
      break;
    }
  }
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

namespace {

// The text ran out of directives: an "&Z" after its last line when there is
// room, and the end slot on it.
void EndWithoutEndDirective(LessonText& text, ExerciseList& list, ExerciseListChanges& changes) {
  if (text.lineCount < kMaxLessonLines) {
    text.SetLine(++text.lineCount, "&Z");
    changes.appendedEnd = true;
  } else {
    changes.noRoomForEnd = true;  // the end slot is the line after the text
  }
  const int endLine = changes.appendedEnd ? text.lineCount : text.lineCount + 1;
  list.Entry(list.count + 1).firstLine = static_cast<uint16_t>(endLine);
}

// Entry count is an unknown directive at line i - 1: the error entry, which
// ends the list; its lines run to the next directive.
void EndWithError(const LessonText& text, ExerciseList& list, int i, ExerciseListChanges& changes) {
  ExerciseEntry& e = list.Entry(list.count);
  e.code.assign(1, '?');
  e.title = FitTitle("*** erreur ***");
  changes.errorAt = i - 1;
  while (i <= text.lineCount && !IsDirective(text.Line(i))) ++i;
  list.Entry(list.count + 1).firstLine = static_cast<uint16_t>(i);
}

// A titled free exercise (W) that follows one of the same title joins it;
// true when entry count was folded into the one before.
bool JoinsTitledRun(ExerciseList& list, const std::string& own) {
  if (list.count < 2) return false;
  ExerciseEntry& prev = list.Entry(list.count - 1);
  if (prev.code.empty() || (prev.code[0] != 'W' && prev.code[0] != 'X') || prev.title != own)
    return false;
  prev.code[0] = 'X';
  --list.count;
  return true;
}

}  // namespace

ExerciseListChanges BuildExerciseList(LessonText& text, ExerciseList& list) {
  ExerciseListChanges changes;
  int& count = list.count;
  count = 0;
  bool run = false;  // the entry before is a run of untitled free exercises
  int i = 1;
  for (;;) {
    while (i <= text.lineCount && !IsDirective(text.Line(i))) ++i;
    if (i > text.lineCount) {
      EndWithoutEndDirective(text, list, changes);
      return changes;
    }
    const std::string& directive = text.Line(i);
    char letter = directive.size() >= 2 ? directive[1] : ' ';
    const std::string own = OwnTitle(directive);
    if (letter == 'X' && !own.empty()) letter = 'W';

    ++i;
    ++count;
    list.Entry(count).firstLine = static_cast<uint16_t>(i - 1);
    const bool joinsRun = letter == 'X' && run && count >= 2 &&
                          list.Entry(count - 1).title.starts_with("DIVERS      ");
    if (joinsRun) --count;
    run = letter == 'X';
    ExerciseEntry& e = list.Entry(count);
    e.parameter = -1;
    e.flags.clear();

    if (letter == 'Z') {
      --count;
      return changes;
    }
    if (const ExerciseKind* kind = FindKind(letter)) {
      ReadParameterLines(text, *kind, i, e);
      e.title = BuiltInTitle(e.code);
      if (letter == 'W' && JoinsTitledRun(list, own)) run = true;
    } else if (count <= kMaxExercises) {
      // A 19th directive is dropped whatever its letter: the list never
      // holds more than 18 entries and the end slot.
      EndWithError(text, list, i, changes);
      return changes;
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
