/*
 * Scans the lesson's lines for directives and fills the exercise list with a code, title,
 * parameter and first line per entry. The scan and the parameter reader share one line index, so
 * reading a parameter also moves the scan on; lines that neither uses are passed over until the
 * next "&". A directive first takes a new slot, and one that continues the entry before gives it
 * back, so several directives can make one entry. The scan may also write "&Z" into the lesson
 * text itself. The student's results in the entries are not touched.
 */
#include "shared/lesson/ExerciseCatalogue.h"

#include <string_view>

namespace ombi {

namespace {

// Cuts or pads to exactly 20 characters, so titles can be compared whole, padding included.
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
  // A title of blanks alone counts as none: "&X   " stays a plain X, while "&X  Jeux" gives "Jeux"
  // and 16 blanks.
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
  int Digit() { return First() - '0'; }
  // Only a capital O is true; an empty line reads as '0' and so is false.
  bool Flag() { return First() == 'O'; }
  // A whole-line decimal number with leading blanks; 0 when not one.
  int Number() {
    const std::string& l = text_.Line(i_++);
    std::size_t p = 0;
    while (p < l.size() && l[p] == ' ') ++p;
    bool negative = false;
    if (p < l.size() && (l[p] == '+' || l[p] == '-')) negative = l[p++] == '-';
    if (p == l.size()) return 0;
    long value = 0;
    for (; p < l.size(); ++p) {
      if (l[p] < '0' || l[p] > '9') return 0;
      value = value * 10 + (l[p] - '0');
      // Tested at each digit, so a long row of digits cannot overflow, and the result fits the
      // entry's int16_t. "  -45" gives -45; "40000" and "12 " (trailing blank) give 0.
      if (value > 32767) return 0;
    }
    return static_cast<int>(negative ? -value : value);
  }
  // Passes a "#2" variant line; true when there was one.
  bool Variant() {
    // Looks without advancing: a line that is not the variant mark may be the next directive and
    // must stay for the scan.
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

}  // namespace

std::string BuiltInTitle(const ExerciseCode& code) {
  struct Known {
    std::string_view code, title;
  };
  static constexpr Known kTitles[] = {
      {"A", "LECTURE"},
      {"B", "REPERAGE"},
      {"C", "MOTS NOUVEAUX"},
      {"D", "MOTS COLLES"},
      {"E1", "LACUNAIRE 1"},
      {"E2", "LACUNAIRE 2"},
      {"F", "MOTS MELANGES"},
      {"G", "DICTEE"},
      {"H", "RECITATION"},
      {"I1", "VOYELLES"},
      {"I2", "CONSONNES"},
      {"J", "PREMIERE LETTRE"},
      {"K1", "SILHOUETTE 1"},
      {"K2", "SILHOUETTE 2"},
      {"K3", "SILHOUETTE 3"},
      {"K4", "SILHOUETTE 4"},
      {"L", "LETTRES MELANGEES"},
      {"M", "DECRYPTAGE 1"},
      {"N", "PREM/DERN LETTRES"},
      {"O", "DECRYPTAGE 2"},
      {"P", "SKETCH 1 AVEC TEXTE"},
      {"Q", "SKETCH 2 SANS TEXTE"},
      {"R", "TRADUCTION"},
      {"S", "SKETCH 3 SANS TEXTE"},
      {"U1", "LIGNES MELANGEES"},
      {"U2", "PHRASES MELANGEES"},
      {"U3", "PARAGRAPHES MELANGES"},
      {"X", "DIVERS"},
      {"X2", "DIVERS"},
      {"Y", "LISTE DES MOTS"},
  };
  // Exact codes come first, so U1 to U3 keep their own titles and only codes such as "U" or "U7"
  // reach the fallback below.
  for (const Known& k : kTitles)
    if (k.code == code) return FitTitle(k.title);
  // A U exercise with another digit shows as the line kind; a W written
  // without its own title as the free exercise it is.
  if (!code.empty() && code[0] == 'U') return FitTitle("LIGNES MELANGEES");
  if (!code.empty() && code[0] == 'W') return FitTitle("DIVERS");
  return FitTitle("");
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
      // The slot after the last entry holds the end line, which bounds the last exercise.
      list.Entry(count + 1).firstLine = static_cast<uint16_t>(endLine);
      return changes;
    }

    const std::string& directive = text.Line(i);
    char letter = directive.size() >= 2 ? directive[1] : ' ';
    const std::string own = OwnTitle(directive);
    // An X with its own title is handled as a W, which joins its neighbour by title.
    if (letter == 'X' && !own.empty()) letter = 'W';

    ++i;
    // The slot is taken before the letter is known. Entry 19 exists for this, so a 19th directive
    // still has room.
    ++count;
    list.Entry(count).firstLine = static_cast<uint16_t>(i - 1);

    if (letter == 'X') {
      // A plain X joins the entry before, which keeps its own first line. Both tests are needed: a
      // W without a title also shows DIVERS but leaves run false, and joined W parts set run under
      // a title that may differ.
      if (run && count >= 2 && list.Entry(count - 1).title.starts_with("DIVERS      "))
        --count;
      else
        run = true;
    } else {
      run = false;
    }
    // Bound after the count is settled: for a joined X this is the earlier entry, whose code is
    // then set again from this part.
    ExerciseEntry& e = list.Entry(count);
    e.parameter = -1;

    ParameterReader read(text, i);
    auto set = [&](ExerciseCode code) {
      // The title is looked up before the code is moved from.
      e.title = BuiltInTitle(code);
      e.code = std::move(code);
    };
    switch (letter) {
      case 'A':
      case 'B':
      case 'C':
      case 'D':
      case 'F':
      case 'H':
      case 'P':
      case 'Q':
      case 'R':
      case 'S':
      case 'Y':
        set(std::string(1, letter));
        break;
      case 'E':
      case 'I': {
        // The number line comes before the flag line: "3" then "O" after "&E" gives E1 with
        // parameter 3.
        e.parameter = static_cast<int16_t>(read.Digit());
        set(std::string(1, letter) + (read.Flag() ? "1" : "2"));
        break;
      }
      case 'J':
      case 'L':
      case 'M':
      case 'N':
      case 'O':
        e.parameter = static_cast<int16_t>(read.Digit());
        set(std::string(1, letter));
        break;
      case 'K': {
        e.parameter = static_cast<int16_t>(read.Digit());
        const bool f1 = read.Flag();
        // O and O give K1, O and another K3, another and O K2, neither K4.
        const bool f2 = read.Flag();
        set(f1 ? (f2 ? "K1" : "K3") : (f2 ? "K2" : "K4"));
        break;
      }
      case 'G':
        e.parameter = static_cast<int16_t>(read.Number());
        set("G");
        break;
      case 'U': {
        const std::string& l = text.Line(i++);
        set(l.empty() ? std::string("U") : std::string("U") + l[0]);
        break;
      }
      case 'X':
        set(read.Variant() ? "X2" : "X");
        break;
      case 'W': {
        set(read.Variant() ? "W2" : "W");
        if (count >= 2) {
          ExerciseEntry& prev = list.Entry(count - 1);
          // Neighbours with the same own title become one entry, and its code turns from W to X,
          // or from W2 to X2. A W without a title never joins, since its empty title differs from
          // a 20-character one.
          if (!prev.code.empty() && (prev.code[0] == 'W' || prev.code[0] == 'X') &&
              prev.title == own) {
            prev.code[0] = 'X';
            --count;
            run = true;
          }
        }
        break;
      }
      case 'Z':
        // The end directive is no exercise, but its line stays in the slot just given up: after
        // two exercises, entry 3 holds it.
        --count;
        return changes;
      default:
        // A 19th directive is dropped whatever its letter: the list never
        // holds more than 18 entries and the end slot.
        if (count > kMaxExercises) break;
        e.code.assign(1, '?');
        e.title = FitTitle("*** erreur ***");
        // The index has already passed the directive, hence the step back. The entry in error
        // stays in the count.
        changes.errorAt = i - 1;
        return changes;
    }

    if (!own.empty()) list.Entry(count).title = own;

    // Tested after the joins, so a 19th directive that continues entry 18 is kept. Otherwise its
    // line in the text is overwritten with "&Z", and entry 19 already holds that line as the end
    // slot.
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
  // With 3 exercises, 4 reads the end slot, and 5 gives the line after the text.
  if (n <= list.count + 1) return list.Entry(n).firstLine;
  return text.lineCount + 1;
}

}  // namespace ombi
