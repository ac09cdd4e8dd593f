/*
 * Builds the data of the class pages from a classroom in memory. MakeGrid works from rows of
 * totals, while MakePupil and MakeLesson go down to the exercises through ClassSlots, which holds
 * the slots of the results files beside those rebuilt from the history, and SlotsOf, which picks
 * one lesson from both. Names are compared byte for byte in code page 850; only the sorting looks
 * past case and accents.
 */
#include "web/ClassData.h"

#include <algorithm>
#include <map>

#include "shared/platform/Cp850.h"
#include "shared/results/NameMatch.h"
#include "shared/text/TrimBlanks.h"

namespace ombi::web {

namespace {

// Sorting comes first because unique removes only neighbours. PeopleOrder puts identical names
// side by side, even among names that differ only by an accent.
std::vector<std::string> Sorted(std::vector<std::string> names) {
  std::sort(names.begin(), names.end(), PeopleOrder);
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

// A name that is absent gives names.size(), which is no valid index, so callers must look up only
// names taken from the same rows as the list.
int IndexOf(const std::vector<std::string>& names, const std::string& name) {
  return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
}

// One exercise of one pupil, from the results file or rebuilt from the history.
struct PupilSlot {
  std::string student;
  int exercise = 0;
  std::string code, title;
  int passages = 0, help = 0, score = 0;
  long time = 0;
};

// The slots of the results files: every student's, or those of one.
std::vector<SlotRow> FileSlots(const Classroom& room, const std::string& student) {
  if (student.empty()) return SlotRows(room, {});
  std::vector<SlotRow> rows;
  for (const ClassroomStudent& s : room.students)
    if (s.name == student) AppendSlotRows(room, s, {}, rows);
  return rows;
}

// The class's slots (of one student unless empty), from the results files and
// rebuilt from the history.
struct ClassSlots {
  // The student narrows only the results files; the rebuilt lessons are those of the whole class,
  // and SlotsOf filters them by their key of student and lesson.
  ClassSlots(const Classroom& room, const std::string& student)
      : files(FileSlots(room, student)), replayed(HistoryOnlyLessons(room)) {}
  std::vector<SlotRow> files;
  std::map<std::pair<std::string, std::string>, ReplayedLesson> replayed;
};

// Every slot of the lesson the class holds (of one student unless empty).
std::vector<PupilSlot> SlotsOf(const ClassSlots& all, const std::string& lesson,
                               const std::string& student) {
  std::vector<PupilSlot> slots;
  for (const SlotRow& r : all.files) {
    if (r.lesson != lesson || (!student.empty() && r.student != student)) continue;
    slots.push_back(
        {r.student, r.exercise, r.code, TrimBlanks(r.title), r.passages, r.help, r.score, r.time});
  }
  for (const auto& [key, replayed] : all.replayed) {
    if (key.second != lesson || (!student.empty() && key.first != student)) continue;
    for (const auto& [n, s] : replayed)
      slots.push_back({key.first, n, s.code, s.title, s.passages, s.help, s.score, s.time});
  }
  return slots;
}

}  // namespace

// Equal keys fall back on the bytes, so two different names never count as equal. Without that,
// the order of two names that differ only by an accent would be left to chance.
bool PeopleOrder(const std::string& a, const std::string& b) {
  const std::string ka = NameKey(Cp850ToUtf8(a)), kb = NameKey(Cp850ToUtf8(b));
  return ka != kb ? ka < kb : a < b;
}

Classroom ReadClass(const std::string& dir) { return ReadClassroom(dir, {}, true, true); }

ClassGrid MakeGrid(const std::vector<TotalRow>& totals) {
  ClassGrid g;
  std::vector<std::string> pupils, lessons;
  for (const TotalRow& r : totals) {
    pupils.push_back(r.student);
    lessons.push_back(r.lesson);
  }
  g.pupils = Sorted(std::move(pupils));
  g.lessons = Sorted(std::move(lessons));
  // Every pair of pupil and lesson gets a cell, not present until a row fills it.
  g.cells.assign(g.pupils.size(), std::vector<GridCell>(g.lessons.size()));
  for (const TotalRow& r : totals) {
    GridCell& c = g.cells[IndexOf(g.pupils, r.student)][IndexOf(g.lessons, r.lesson)];
    // A lesson in two records of one file: the current one, else the later.
    if (c.present && !c.fromHistory && !r.current) continue;
    c = {true, r.total, r.done, r.exercises, r.fromHistory};
  }
  return g;
}

PupilView MakePupil(const Classroom& room, const std::string& name) {
  PupilView v;
  v.name = name;
  for (const HistoryRun& r : room.history)
    if (r.student == name) v.runs.push_back(r);
  // In the order of time (the history keeps the order of writing).
  std::stable_sort(v.runs.begin(), v.runs.end(),
                   [](const HistoryRun& a, const HistoryRun& b) { return a.at < b.at; });
  // True only when all the lesson's rows come from the history: the value starts as true and is
  // and-ed with each row, so a single row from a results file makes it false.
  std::map<std::string, bool> fromHistory;  // by lesson
  for (const TotalRow& t : ClassTotalRows(room, {}))
    if (t.student == name) fromHistory.emplace(t.lesson, true).first->second &= t.fromHistory;
  std::vector<std::string> lessons;
  for (const auto& [lesson, only] : fromHistory) lessons.push_back(lesson);
  // Built once before the loop, since it gathers the slots of all the pupil's lessons.
  const ClassSlots all(room, name);
  for (const std::string& lesson : Sorted(lessons)) {
    PupilLesson pl;
    pl.lesson = lesson;
    pl.fromHistory = fromHistory[lesson];
    for (const PupilSlot& s : SlotsOf(all, lesson, name)) {
      PupilExercise e{s.exercise, s.code, s.title, s.passages, s.help, s.score, s.time, -1, -1};
      for (const HistoryRun& r : v.runs) {
        if (r.lesson != lesson || r.exercise != s.exercise) continue;
        // The runs were sorted by time above, so the last one assigned is the latest. Scores of
        // 400, 900 and 700 leave 700 as the last and 900 as the best.
        e.lastRun = r.score;
        e.bestRun = std::max(e.bestRun, r.score);
      }
      pl.exercises.push_back(std::move(e));
    }
    v.lessons.push_back(std::move(pl));
  }
  return v;
}

LessonView MakeLesson(const Classroom& room, const std::string& lesson) {
  LessonView v;
  v.lesson = lesson;
  const std::vector<PupilSlot> slots = SlotsOf(ClassSlots(room, ""), lesson, "");
  std::vector<std::string> pupils;
  std::map<int, LessonExercise> byNumber;
  for (const PupilSlot& s : slots) {
    pupils.push_back(s.student);
    LessonExercise& e = byNumber[s.exercise];
    e.number = s.exercise;
    // The first slot with a code names the exercise. Slots of the results files come before the
    // rebuilt ones, so their wording wins.
    if (e.code.empty()) {
      e.code = s.code;
      e.title = s.title;
    }
    // An exercise not yet run is still listed, and its pupil still counted for the lesson, but it
    // must not pull the averages down.
    if (s.passages < 1) continue;
    ++e.pupils;
    e.score += s.score;
    e.help += s.help;
    e.time += s.time;
  }
  // Sorted also removes repeats, so a pupil with several slots counts once.
  v.pupils = static_cast<int>(Sorted(pupils).size());
  double lowest = 0;
  for (auto& [n, e] : byNumber) {
    // Score, help and time hold sums until here. Exercises nobody ran are left out, which avoids a
    // division by zero and keeps them from being the hardest.
    if (e.pupils > 0) {
      e.score /= e.pupils;
      e.help /= e.pupils;
      e.time /= e.pupils;
      // Exercises come in ascending number and the comparison is strict, so a tie keeps the lower
      // number: averages of 700, 450 and 450 for exercises 1 to 3 give 2.
      if (v.hardest == 0 || e.score < lowest) {
        v.hardest = n;
        lowest = e.score;
      }
    }
    v.exercises.push_back(e);
  }
  return v;
}

}  // namespace ombi::web
