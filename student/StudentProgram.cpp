#include "student/StudentProgram.h"

#include <algorithm>
#include <memory>
#include <string>

#include "shared/classroom/BestScores.h"
#include "shared/classroom/FileNotices.h"
#include "shared/classroom/LessonChoice.h"
#include "shared/classroom/StudentButtons.h"
#include "shared/classroom/StudentFile.h"
#include "shared/classroom/StudentScreens.h"
#include "shared/engine/LessonLoad.h"
#include "shared/lesson/FileBytes.h"
#include "shared/lesson/LessonFileName.h"
#include "shared/platform/Cp850.h"
#include "shared/screen/MainFrame.h"
#include "shared/screen/Menu.h"
#include "shared/screen/Mouse.h"
#include "shared/screen/Windows.h"
#include "student/ExerciseRunner.h"
#include "student/StudentContext.h"
#include "student/TitleScreen.h"

namespace ombi {
namespace {

// The main loop's own state.
struct MainState {
  bool needLesson = false;
  bool quit = false;
  int lastChoice = 0;
  bool resultsNotSaved = false;  // the last write of the student's file failed
  bool scoreNotSaved = false;    // a best score could not be kept
};

// The student's name, taken for this session: a name another session is
// working under is refused and asked again.
std::string TakeStudentName(StudentContext& ctx) {
  for (;;) {
    std::string name;
    SelectStudent(ctx, ctx.student, name);
    if (name.empty()) FatalError(ctx, "A une prochaine fois avec OMBI ...");
    // A lock that cannot be made at all (a read-only classroom) does not
    // stop the pupil: the results could not be written anyway.
    auto lock = std::make_unique<TryLockedFile>(StudentLockFile(name));
    if (!lock->Busy()) {
      ctx.studentLock = std::move(lock);
      return name;
    }
    ShowAndWaitKey(ctx, Cp("Élève déjà en cours : ") + name);
  }
}

// The student's name and file, and the lesson to open at once: the one worked
// on last, or the one before it when that is complete.
// Record k's lesson complete, its exercises as its file lists them now.
bool LessonDone(const StudentContext& ctx, int k) {
  const StudentRecord& record = ctx.student.record;
  const auto list = ReadLessonExercises(ctx.settings.lessonFile, record.Lesson(k).name);
  return LessonComplete(record, k, list ? &*list : nullptr);
}

void ChooseStudent(StudentContext& ctx, MainState& ms) {
  StudentState& st = ctx.student;
  st.currentRecord = 1;
  st.name.clear();
  st.lessonName.clear();
  st.name = TakeStudentName(ctx);
  ShowStatusLine(ctx, st, false, false);
  // Told now rather than when the results are lost.
  if (!CanWriteStudentFile(st.name))
    ShowAndWaitKey(ctx, Cp("Dossier en lecture seule : les résultats ne seront pas enregistrés"));
  bool found = false;
  ReadStudentFile(ctx, st, st.name, found);
  if (!found) {
    ms.needLesson = true;
    return;
  }
  st.currentRecord = CurrentLessonRecord(st.record);
  if (LessonDone(ctx, st.currentRecord)) {
    const int last = LastLessonRecord(st.record);
    if (last == 0) {
      ms.needLesson = true;
      return;
    }
    st.currentRecord = last;
    if (LessonDone(ctx, st.currentRecord)) ms.needLesson = true;
  }
  if (ms.needLesson) return;
  st.lessonName = st.record.Lesson(st.currentRecord).name;
  OpenLesson(ctx, st, st.lessonName);
  if (ctx.lesson.exercises.count == 0) ms.needLesson = true;
}

void ChooseNewLesson(StudentContext& ctx, MainState& ms) {
  StudentState& st = ctx.student;
  const int savedRecord = st.currentRecord;
  const std::string savedName = st.lessonName;
  std::string name;
  int k = 0;
  const FileOutcome outcome = ChooseLesson(ctx, st.record, name, k);
  if (!name.empty()) {
    st.currentRecord = k;
    st.lessonName = name;
    TakeLoadedLesson(ctx, st, outcome, name);
    ctx.engine.currentExercise = 0;
    ms.lastChoice = button::kLesson;
  } else {
    st.currentRecord = savedRecord;
    st.lessonName = savedName;
  }
  ms.needLesson = false;
}

// The buttons by the last exercise done: drawn, then offered.
int MainMenu(StudentContext& ctx, int lastDone) {
  using namespace button;
  const int count = ctx.lesson.exercises.count;
  ItemSet drawn, offered;
  // Tested before the comparison with count, so an empty list, where both are 0, gets the starting
  // menu and not the one for a finished lesson.
  if (lastDone == 0) {
    drawn = {kLesson, kExercise, kEnd, kStart};
    offered = {kLesson, kExercise, kEnd, kStart, kExerciseDown, kWorkArea};
  } else if (lastDone == count) {
    drawn = {kLesson, kResume, kExercise, kEnd};
    // kStart is offered without being drawn, so its key C also works here; MainLoop treats it like
    // kResume.
    offered = {kLesson, kResume, kExercise, kEnd, kStart, kExerciseDown, kWorkArea};
  } else {
    drawn = {kLesson, kContinue, kExercise, kEnd};
    offered = {kLesson, kContinue, kExercise, kEnd, kExerciseDown, kWorkArea};
  }
  DrawMenu(ctx, drawn);
  int choice = 0;
  while (choice == 0) choice = MenuSelect(ctx, offered);
  return choice;
}

void PickAndRun(StudentContext& ctx, MainState& ms) {
  if (ctx.lesson.exercises.count == 0) {
    // MainLoop has just stored the choice, and leaving kExercise there would bring it straight
    // back here without a menu.
    ms.lastChoice = button::kLesson;
    return;
  }
  ms.lastChoice = button::kExercise;
  int n = ctx.engine.currentExercise;
  PickExercise(ctx, n);
  // n is a copy, so leaving the picker without a choice does not change currentExercise.
  if (n == 0) {
    ms.lastChoice = button::kLesson;
    return;
  }
  ctx.engine.currentExercise = n;
  RunExercises(ctx, false);
}

void MainLoop(StudentContext& ctx, MainState& ms) {
  StudentState& st = ctx.student;
  int& current = ctx.engine.currentExercise;
  while (!ms.quit) {
    if (ms.needLesson) ChooseNewLesson(ctx, ms);
    ShowStatusLine(ctx, st, false, false);
    ShowExerciseList(ctx, st.record.Lesson(st.currentRecord));
    ClearBottomArea(ctx);
    const int count = ctx.lesson.exercises.count;
    const int lastDone = LastExerciseDone(st, ctx.lesson.exercises);
    // After an exercise chosen with the picker the picker comes back at once.
    const int choice =
        ms.lastChoice == button::kExercise ? button::kExercise : MainMenu(ctx, lastDone);
    if (choice == button::kWorkArea && count > 0) {
      // The exercise whose list row was clicked.
      const int row = ctx.platform.MouseY() / 8 + 1;
      current = std::clamp(row - 3, 1, count);
    }
    ms.lastChoice = choice;
    switch (choice) {
      case button::kLesson:
        ms.needLesson = true;
        break;
      case button::kResume:
      case button::kContinue:
      case button::kStart:
        current = lastDone + 1 > count ? 1 : lastDone + 1;
        if (count > 0) RunExercises(ctx, true);
        break;
      case button::kExercise:
      case button::kExerciseDown:
      case button::kWorkArea:
        PickAndRun(ctx, ms);
        break;
      case button::kEnd:
        ms.quit = true;
        break;
      default:
        break;
    }
    if ((ms.quit || ms.needLesson) && st.resultsChanged) {
      // Results that were not kept earn no place among the best scores.
      ms.resultsNotSaved = !WriteStudentFile(ctx, st, st.name);
      if (!ms.resultsNotSaved && !UpdateBestScores(ctx, st)) ms.scoreNotSaved = true;
    }
  }
}

// What a killed run of the program may have left: the temporary files of a
// results file or of the best scores that were being written.
void RemoveStaleWrites() {
  // No student has been chosen yet, so the test goes by the kind of file name and not by one
  // student's name.
  RemoveStaleTemporaryFiles(".", [](std::string_view name) {
    return name == kScoreFileName || PickerName(name, kStudentExtension).has_value();
  });
}

}  // namespace

int RunStudentProgram(Platform& platform) {
  // On the heap, not the stack: the context is some 90 kB.
  const auto owned = std::make_unique<StudentContext>(platform);
  StudentContext& ctx = *owned;
  RunStartup(ctx);
  InitMouseAndCursor(ctx);
  RemoveStaleWrites();
  DefineStudentButtons(ctx);
  SeedRandom(ctx.platform, ctx.rng);
  DrawMainFrame(ctx);
  ShowTitleScreen(ctx);
  ClearBottomArea(ctx);
  // A hang-up or a termination request keeps the results of the open lesson.
  ArmResultsSaveOnHangup(ctx.platform, ctx.student);

  MainState ms;
  ChooseStudent(ctx, ms);
  MainLoop(ctx, ms);

  SetWindow(ctx, 1, 23, kScreenCols, kScreenRows);
  ctx.Scr().SetAttr(0x07);
  ctx.Scr().ClrScr();
  SetCursor(ctx, true, true);
  platform.SetHangupHandler(nullptr);
  return ms.resultsNotSaved || ms.scoreNotSaved ? kExitResultsNotSaved : 0;
}

}  // namespace ombi
