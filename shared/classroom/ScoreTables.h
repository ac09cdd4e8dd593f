#pragma once
// The best-scores file as the viewer holds it: the lesson tables read once at
// start, and the order in which a table's entries are shown.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "shared/classroom/BestScores.h"

namespace ombi {

constexpr int kMaxScoreTables = 100;

struct LessonScores {
  std::string lesson;  // the line's first 8 characters without the blanks around
  std::array<ScoreEntry, kScoreEntries> entries;

  // Entry k, 1 to 10.
  const ScoreEntry& Entry(int k) const { return entries[k - 1]; }
};

using ScoreTables = std::vector<LessonScores>;

// Reads at most 100 tables from the file at path; none when it cannot be
// opened or is longer than the lines of 1000 lessons (damaged, set when
// given, tells that last case). A line ends at CR LF, or at a lone CR or LF (lines written by other
// means); short lines give short fields read as blanks. Lines without a
// lesson name are left out, and control characters in the fields become
// blanks, so that a damaged file can only show odd text.
ScoreTables LoadScoreTables(const std::string& path = kScoreFileName, bool* damaged = nullptr);

// The lines of the file's bytes, as LoadScoreTables reads them.
std::vector<std::string> ScoreFileLines(std::string_view bytes);

// One line as a table, control characters blanked; an empty lesson name when
// the line has none.
LessonScores ScoreTableOfLine(std::string line);

// The number (1 to the count) of the table whose name, blank-padded to 8,
// equals the lesson blank-padded to 8; 0 when none does.
int FindScoreTable(const ScoreTables& tables, std::string_view lesson);

// The numbers of the entries to show, place by place: the greatest total text
// first (compared as text, so right-aligned numbers compare as numbers), the
// lower entry number first among equal totals, and only totals that are not
// all blanks.
std::vector<int> ScorePlaces(const LessonScores& table);

}  // namespace ombi
