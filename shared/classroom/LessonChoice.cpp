/*
 * Finds which of a student's ten lesson records to work in and moves results between that record
 * and the loaded exercise list. The path is ChooseLesson, which loads the lesson and claims a
 * record through AssignLessonRecord, then TakeLoadedLesson, which calls ExchangeResults. In
 * between, the caller must set st.currentRecord to the number returned in k, since the exchange
 * takes its record from there. OpenLesson loads and takes in one call, for a record that is
 * already current.
 */
#include "shared/classroom/LessonChoice.h"

#include <algorithm>

#include "shared/Context.h"
#include "shared/classroom/FileNotices.h"
#include "shared/classroom/FilePicker.h"
#include "shared/classroom/StudentState.h"
#include "shared/engine/LessonLoad.h"
#include "shared/platform/Cp850.h"
#include "shared/screen/Windows.h"

namespace ombi {

int CurrentLessonRecord(const StudentRecord& record) {
  for (int k = kLessonRecords; k >= 1; --k)
    if (record.Lesson(k).current != 0) return k;
  return 1;
}

int LastLessonRecord(const StudentRecord& r) {
  for (int k = kLessonRecords; k >= 1; --k)
    if (!r.Lesson(k).Free()) return k;
  return 0;
}

bool LessonComplete(const StudentRecord& record, int k, const ExerciseList* list) {
  if (k < 1 || k > kLessonRecords) return false;
  const LessonRecord& rec = record.Lesson(k);
  if (list) {
    // Exercises past kResultSlots have no slot and are not asked for; an empty list counts as
    // complete.
    for (int i = 1; i <= std::min(list->count, kResultSlots); ++i)
      if (CountedSlot(rec, i, *list).passages == 0) return false;
    return true;
  }
  return std::all_of(rec.slots.begin(), rec.slots.end(),
                     [](const ResultSlot& s) { return s.passages >= 1 || s.Free(); });
}

int LastExerciseDone(const StudentState& st, const ExerciseList& list) {
  const int k = std::clamp(st.currentRecord, 1, kLessonRecords);
  const LessonRecord& rec = st.record.Lesson(k);
  for (int i = std::min(list.count, kResultSlots); i >= 1; --i)
    if (CountedSlot(rec, i, list).passages >= 1) return i;
  return 0;
}

int AssignLessonRecord(StudentRecord& record, std::string_view lessonName) {
  const std::string name(lessonName.substr(0, kStudentNameWidth));
  int k = 0;
  for (int j = kLessonRecords; j >= 1 && k == 0; --j)
    if (record.Lesson(j).name == name) k = j;
  if (k == 0) {
    int last = 0;
    for (int j = kLessonRecords; j >= 1 && last == 0; --j)
      if (!record.Lesson(j).Free()) last = j;
    if (last == kLessonRecords) {
      // The oldest lesson gives way.
      std::move(record.lessons.begin() + 1, record.lessons.end(), record.lessons.begin());
      k = kLessonRecords;
    } else {
      // Gaps are not refilled: with records 1 and 3 in use, last is 3 and the lesson takes record
      // 4.
      k = last + 1;
    }
    LessonRecord& fresh = record.Lesson(k);
    // After a shift, record 10 still holds what the move left behind, so it is emptied before it
    // is named.
    fresh.Clear();
    fresh.name = name;
  }
  // CurrentLessonRecord takes the highest flag, so one left on a higher record would win over k.
  for (LessonRecord& rec : record.lessons) rec.current = 0;
  record.Lesson(k).current = 1;
  return k;
}

FileOutcome ChooseLesson(Context& ctx, StudentRecord& record, std::string& name, int& k) {
  for (;;) {
    ClearBottomArea(ctx);
    ShowMessage(ctx, Cp("Sélectionner la leçon"));
    PickFile(ctx, ctx.settings.lessonFile.extension, name);
    if (name.empty()) return FileOutcome::Missing;
    // A stray file among the lessons is refused, and the student picks again.
    if (const auto outcome = LoadSignedLesson(ctx, name)) {
      // Claimed only once LoadSignedLesson gives an outcome, because claiming a record can discard
      // record 1.
      k = AssignLessonRecord(record, name);
      return *outcome;
    }
    ShowNote(ctx, Cp("Fichier incorrect : ") + name.substr(0, kStudentNameWidth));
  }
}

void ExchangeResults(ExerciseList& list, StudentRecord& record, int k) {
  k = std::clamp(k, 1, kLessonRecords);
  LessonRecord& rec = record.Lesson(k);
  for (int i = 1; i <= kResultSlots; ++i) {
    ResultSlot& slot = rec.Slot(i);
    ExerciseEntry& e = list.Entry(i);
    const ResultSlot counted = i <= list.count ? CountedSlot(rec, i, list) : slot;
    e.passages = counted.passages;
    // A negative value would wrap in the unsigned field, -1 becoming 65535, so it counts as 0.
    e.help = static_cast<uint16_t>(std::max<int>(counted.help, 0));
    e.time = static_cast<uint16_t>(std::max<int>(counted.time, 0));
    if (i > list.count)
      slot.code = FreeText();
    else if (slot.passages == 0)  // nothing to keep: the slot is the exercise's now
      slot.code = e.code.substr(0, 2);
  }
}

void OpenLesson(Context& ctx, StudentState& st, std::string_view name) {
  TakeLoadedLesson(ctx, st, LoadLesson(ctx, name), name);
}

void TakeLoadedLesson(Context& ctx, StudentState& st, FileOutcome outcome, std::string_view name) {
  if (outcome != FileOutcome::Read) NoteLessonNotRead(ctx, outcome, name);
  // With count 0, ExchangeResults would treat each slot as beyond the list and free its code, so
  // the record is left alone.
  if (ctx.lesson.exercises.count == 0) return;
  ExchangeResults(ctx.lesson.exercises, st.record, st.currentRecord);
  st.resultsChanged = false;
}

}  // namespace ombi
