/*
 * Turns the best-scores file into lesson tables, finds a lesson's table and ranks its entries for
 * display. LoadScoreTables reads the bytes, ScoreFileLines cuts them into lines and
 * ScoreTableOfLine turns each line into a name and its entries. Table and entry numbers handed out
 * count from 1, while the containers beneath count from 0.
 */
#include "shared/classroom/ScoreTables.h"

#include "shared/lesson/FileBytes.h"
#include "shared/text/TrimBlanks.h"

namespace ombi {
namespace {

std::string Pad8(std::string_view s) {
  std::string t(s.substr(0, 8));
  t.resize(8, ' ');
  return t;
}

// Control bytes would move the cursor or ring the bell when written.
void Blank(std::string& s) {
  for (char& c : s)
    if (static_cast<unsigned char>(c) < 32) c = ' ';
}

}  // namespace

std::vector<std::string> ScoreFileLines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    // CR LF is stepped over as one ending: in "A\r\nB" A ends at 1 and B starts at 3. Two LFs in a
    // row give an empty line, but an ending at the very end adds none.
    std::size_t end = bytes.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) end = bytes.size();
    lines.emplace_back(bytes.substr(pos, end - pos));
    pos = end;
    if (pos < bytes.size() && bytes[pos] == '\r') ++pos;
    if (pos < bytes.size() && bytes[pos] == '\n') ++pos;
  }
  return lines;
}

LessonScores ScoreTableOfLine(std::string line) {
  Blank(line);
  LessonScores t;
  t.lesson = TrimBlanks(ScoreLineLesson(line));
  for (int k = 1; k <= kScoreEntries; ++k) t.entries[k - 1] = ReadScoreEntry(line, k);
  return t;
}

ScoreTables LoadScoreTables(const std::string& path, bool* damaged) {
  ScoreTables tables;
  const FileContents file = ReadBoundedFile(path, kMaxScoreFileBytes);
  if (damaged) *damaged = file.outcome == FileOutcome::TooLong;
  for (const std::string& line : ScoreFileLines(file.bytes)) {
    // The limit counts tables kept, so lines without a lesson name use up no place.
    if (static_cast<int>(tables.size()) >= kMaxScoreTables) break;
    LessonScores t = ScoreTableOfLine(line);
    if (!t.lesson.empty()) tables.push_back(std::move(t));
  }
  return tables;
}

int FindScoreTable(const ScoreTables& tables, std::string_view lesson) {
  const std::string key = Pad8(lesson);
  for (std::size_t i = 0; i < tables.size(); ++i)
    if (Pad8(tables[i].lesson) == key) return static_cast<int>(i) + 1;
  return 0;
}

std::vector<int> ScorePlaces(const LessonScores& table) {
  std::vector<int> places;
  std::array<bool, kScoreEntries> shown{};
  const std::string blanks(5, ' ');
  for (int p = 1; p <= kScoreEntries; ++p) {
    int best = 0;
    for (int k = 1; k <= kScoreEntries; ++k) {
      if (shown[k - 1]) continue;
      const std::string& total = table.Entry(k).totalText;
      // A blank sorts below the digits, so this drops empty and all-blank totals, and " 1000"
      // beats "  950".
      if (total <= blanks) continue;
      if (best == 0 || total > table.Entry(best).totalText) best = k;
    }
    if (best == 0) break;
    shown[best - 1] = true;
    places.push_back(best);
  }
  return places;
}

}  // namespace ombi
