#pragma once
// A classroom made up for the class page's tests and benchmark: pupils'
// results files and a history whose runs give exactly the files' slots
// (each slot is its runs replayed as the student program scores them).
// Header only, so that the benchmark can use it too.
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "shared/classroom/RunHistory.h"
#include "shared/classroom/Scoring.h"
#include "shared/classroom/StudentFile.h"
#include "shared/classroom/StudentRecords.h"
#include "shared/lesson/FileBytes.h"
#include "shared/results/ResultsTool.h"

namespace ombi::support {

struct ClassShape {
  int pupils = 4;
  int lessons = 3;    // at most 10, one record each
  int exercises = 4;  // each lesson's
  int runs = 60;      // about, over the whole class
  // Pupil 1 also did lesson "L00", which the history alone still holds.
  bool pushedOut = true;
};

// Pupils' names in code page 850, some with accents, not in people's order.
inline std::string PupilName(int i) {
  static const char* const kNames[] = {"ZO\x90", "ADAM",  "\x90LODIE", "BASILE", "CHLO\x90",
                                       "EMMA",   "LUCAS", "IN\x8ASE",  "NOAH",   "L\x90O"};
  std::string n = kNames[i % 10];
  if (i >= 10) n += std::to_string(i / 10);
  return n;
}

inline std::string LessonName(int k) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "L%02d", k);
  return buf;
}

// Writes the classroom in dir; gives the runs kept, in order.
inline std::vector<HistoryRun> MakeClass(const std::filesystem::path& dir, const ClassShape& c) {
  std::mt19937 rng(7);
  std::vector<HistoryRun> runs;
  // A fifth of the slots get no runs.
  const int slots = std::max(1, c.pupils * c.lessons * c.exercises * 4 / 5);
  const int perSlot = std::max(1, (c.runs + slots - 1) / slots);
  for (int p = 0; p < c.pupils; ++p) {
    StudentRecord record;
    const std::string pupil = PupilName(p);
    const bool extra = c.pushedOut && p == 1;
    for (int k = extra ? 0 : 1; k <= c.lessons; ++k) {
      LessonRecord lesson;
      lesson.name = LessonName(k);
      lesson.current = k == c.lessons;
      for (int e = 1; e <= c.exercises; ++e) {
        ResultSlot& slot = lesson.Slot(e);
        slot.code = "E1";
        // Some pupils have not reached the last exercises yet.
        const int n = (e + p) % 5 == 0 ? 0 : perSlot;
        int help = 0;
        for (int i = 1; i <= n; ++i) {
          HistoryRun r;
          char at[32];
          std::snprintf(at, sizeof at, "2026-%02d-%02d %02d:%02d:%02d", 1 + (k + i) % 9,
                        1 + (e * 3 + i) % 28, 8 + p % 8, (e * 7) % 60, i % 60);
          r.at = at;
          r.student = pupil;
          r.lesson = lesson.name;
          r.exercise = e;
          r.code = "E1";
          r.title = "LACUNAIRE 1";
          r.seconds = 20 + static_cast<int>(rng() % 200);
          r.helpPercent = static_cast<int>(rng() % 60);
          r.abandoned = rng() % 10 == 0;
          r.score = r.abandoned ? 0 : 300 + static_cast<int>(rng() % 701);
          r.items = 10;
          r.passage = i;
          const RunMeasure m{.letter = ' ',
                             .helpOfRun = r.helpPercent,
                             .itemCount = 100,
                             .timeAllowance = 0,
                             .elapsed = r.seconds,
                             .escaped = r.abandoned};
          help = HelpPercentage(help, m, i);
          slot.passages = static_cast<uint8_t>(i);
          slot.help = static_cast<int16_t>(help);
          slot.time = static_cast<int16_t>(slot.time + r.seconds);
          slot.score = static_cast<int16_t>(SlotScore(slot.score, i, r.score));
          runs.push_back(std::move(r));
        }
      }
      // The lesson pushed out of the file is in the history only.
      if (k >= 1) record.Lesson(k) = lesson;
    }
    WriteFileAtomically((dir / StudentFileName(pupil)).string(), EncodeStudentRecord(record));
  }
  std::string problem;
  AppendHistoryRuns(dir / kHistoryFileName, runs, problem);
  return runs;
}

// What ombiresults writes for the arguments.
inline std::string ResultsToolOutput(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  RunResultsTool(args, out, err);
  return out.str();
}

// The totals column of `ombiresults totals` as the class grid shows it, by
// pupil and lesson (UTF-8): a lesson only the history holds with a dagger.
using GridCells = std::map<std::pair<std::string, std::string>, std::string>;
inline GridCells TotalsAsGrid(const std::string& dir) {
  GridCells cells;
  std::istringstream in(ResultsToolOutput({"totals", dir}));
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line)) {
    std::vector<std::string> f;
    std::istringstream fields(line.substr(0, line.size() - 1));
    for (std::string s; std::getline(fields, s, ',');) f.push_back(s);
    cells[{f.at(0), f.at(1)}] = f.at(4) + (f.at(9) == "history" ? " \u2020" : "");
  }
  return cells;
}

}  // namespace ombi::support
