#pragma once
// The best-scores file OMBI.SCO: one 253-byte line per lesson with ten
// entries, shown and updated when a student leaves a lesson.
#include <cstddef>
#include <string>
#include <string_view>

#include "shared/platform/Platform.h"

namespace ombi {

struct Context;
struct StudentState;
struct ExerciseList;

inline constexpr char kScoreFileName[] = "OMBI.SCO";
constexpr std::size_t kScoreLineText = 251;  // without CR LF
constexpr std::size_t kScoreLineSize = 253;
constexpr int kScoreEntries = 10;
constexpr std::size_t kScoreEntryWidth = 24;
// The file holds the lines of at most 1000 lessons; a longer one is damaged.
constexpr int kMaxScoreLines = 1000;
constexpr std::size_t kMaxScoreFileBytes = kMaxScoreLines * kScoreLineSize;

struct ScoreEntry {
  std::string name;       // 8 characters, blank-padded
  std::string cls;        // 3
  std::string date;       // 8
  std::string totalText;  // 5
  int total = 0;          // the number in totalText, 0 when it is not one

  bool Empty() const;
};

// "dd.mm.yy", day and month right-aligned with a blank.
std::string ScoreDate(const Date& date);
// The number in a total field (blanks around it allowed), 0 when not a number.
int ScoreTotal(std::string_view text);
// A line of 251 characters for the lesson: the name and ten empty entries.
std::string NewScoreLine(std::string_view lesson);
// Entry k (1 to 10) of a line; missing characters read as blanks.
ScoreEntry ReadScoreEntry(std::string_view line, int k);
void WriteScoreEntry(std::string& line, int k, const ScoreEntry& entry);
// The line's lesson name field: its first 8 characters.
std::string ScoreLineLesson(std::string_view line);

// The sum of the scores of the current record's slots, as they count for the
// list's exercises (CountedSlot).
int LessonTotal(const StudentState& st, const ExerciseList& list);

// Refused: the file or its lock file is a symbolic link, never followed.
// Damaged: the file is longer than 1000 lines; it is left as it is.
// Failed: the file could not be read or written, or has no room for a new
// lesson's line.
enum class CommitResult { Unchanged, Changed, Failed, Refused, Damaged };

// The locked read-change-write of one student's total in the file at path
// (created when missing): under an exclusive lock held on the lock file
// beside it (LockFileFor), finds the lesson's line or makes a new one, raises
// the student's entry when it is lower, or, with newcomer set and no entry of
// the student, puts the student with the class in the first lowest entry when
// the total beats it. A change replaces the whole file at once (a temporary
// file renamed over it), the other lines byte for byte, so that a kill or a
// full disk leaves the old file or the new one. lineAfter, when given, gets
// the line as the file holds it afterwards (251 characters): on a failed
// write, the line as it was.
CommitResult CommitBestScore(const std::string& path, std::string_view lesson,
                             std::string_view name, std::string_view cls, int total,
                             std::string_view date, bool newcomer,
                             std::string* lineAfter = nullptr);

// Shows the lesson's best scores, lets a student who earns a place type the
// class, saves the table and waits for [ENTREE]. Nothing in viewer mode.
// False when the student's total could not be kept: the file could not be
// written ("Erreur en écriture ...", and no table claims a place) or is
// damaged ("Fichier endommagé : OMBI.SCO", and no table at all).
bool UpdateBestScores(Context& ctx, const StudentState& st);

}  // namespace ombi
