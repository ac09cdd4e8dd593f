#pragma once
// The history of every scored run of a classroom: one row a run in an SQLite
// database beside the results files. The results files stay the truth for
// what the programs show; the history only adds what they cannot keep (every
// run, with its date, and lessons pushed out of a results file).
//
// Locking: a rollback journal (never WAL, whose shared memory needs one
// machine), so that a folder shared by machines with working file locks is
// safe; writers wait for each other up to kHistoryBusyMs. Each append opens
// and closes the database, so nothing holds a lock between runs.
#include <filesystem>
#include <string>
#include <vector>

namespace ombi {

inline constexpr char kHistoryFileName[] = "OMBI.DB";
inline constexpr int kHistoryBusyMs = 3000;

// What one scored run measured. Texts in code page 850 as the classroom
// files hold them (the database stores them in UTF-8).
struct ScoredRun {
  int exercise = 0;   // 1 to 18
  std::string code;   // the exercise's code (A, E1, K3 ...)
  std::string title;  // blanks trimmed
  int seconds = 0;
  int helpPercent = 0;  // this run's help, 0 to 100
  int score = 0;        // this run's score, 0 to 1000
  int items = 0;
  bool abandoned = false;
  int passage = 0;  // the exercise's passages with this one
};

// A row of the history: the run, when, who and in which lesson.
struct HistoryRun : ScoredRun {
  std::string at;       // "YYYY-MM-DD HH:MM:SS", when the run was scored
  std::string student;  // the results file's name
  std::string lesson;
};

// Appends the run to the database at file, creating it when missing. False
// with the reason in problem when it is damaged, foreign, unwritable or still
// busy after kHistoryBusyMs.
bool AppendHistoryRun(const std::filesystem::path& file, const HistoryRun& run,
                      std::string& problem);
// The runs in one transaction: all or none.
bool AppendHistoryRuns(const std::filesystem::path& file, const std::vector<HistoryRun>& runs,
                       std::string& problem);

// Exact names (code page 850) and a first day ("YYYY-MM-DD"); empty keeps all.
struct HistoryFilter {
  std::string student, lesson, since;
};

enum class HistoryRead { Read, Missing, Failed };

// The runs the filter keeps, in the order they were written. Opens the
// database read-only and never creates it: Missing when there is none,
// Failed with the reason in problem when it cannot be read.
HistoryRead ReadHistoryRuns(const std::filesystem::path& file, const HistoryFilter& filter,
                            std::vector<HistoryRun>& runs, std::string& problem);

}  // namespace ombi
