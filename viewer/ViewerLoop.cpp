/*
 * Runs the viewer as a cycle: wait for a button, apply it to the ViewerState, bring the loaded
 * data in line, redraw. ApplyChoice changes just the wanted student, lesson and view. SyncStudent
 * and then SyncLesson load what differs from studentInFile and lessonOpened, or take the selection
 * back when that fails. DrawView therefore runs after both, on data that matches the selection.
 */
#include "viewer/ViewerLoop.h"

#include <string>

#include "shared/classroom/LessonChoice.h"
#include "shared/classroom/StudentButtons.h"
#include "shared/classroom/StudentFile.h"
#include "shared/classroom/StudentScreens.h"
#include "shared/platform/Cp850.h"
#include "shared/screen/Menu.h"
#include "shared/screen/Windows.h"
#include "viewer/ViewerContext.h"
#include "viewer/ViewerNotes.h"
#include "viewer/ViewerPickers.h"
#include "viewer/ViewerRecords.h"
#include "viewer/ViewerState.h"
#include "viewer/ViewerViews.h"

namespace ombi {
namespace {

const ItemSet kViewerButtons{button::kLesson, button::kEnd,    button::kStudent,
                             button::kDetail, button::kScores, button::kGlobal};

int ViewButton(View view) {
  switch (view) {
    case View::Detail:
      return button::kDetail;
    case View::Global:
      return button::kGlobal;
    case View::Scores:
      break;
  }
  return button::kScores;
}

// The current view's button is drawn pressed over the finished menu, so the menu has to be drawn
// first. MenuSelect is repeated while it returns 0, so the caller gets a real button.
int ChooseButton(ViewerContext& ctx, View view) {
  ClearBottomArea(ctx);
  DrawMenu(ctx, kViewerButtons);
  DrawButton(ctx, ViewButton(view), FrameStyle::Pressed);
  int choice = 0;
  while (choice == 0) choice = MenuSelect(ctx, kViewerButtons);
  return choice;
}

// A cancelled pick leaves vs.student as it was and returns false. The file itself is read later,
// by SyncStudent.
bool PickStudent(ViewerContext& ctx, ViewerState& vs) {
  std::string name;
  SelectStudent(ctx, ctx.student, name);
  if (name.empty()) return false;
  vs.student = name;
  return true;
}

std::string CurrentLesson(const ViewerContext& ctx) {
  return RecordLesson(ctx.student.record.Lesson(CurrentLessonRecord(ctx.student.record)));
}

// "Détail" or "Global" from the best scores: only with a student who did the
// lesson.
void LeaveScores(ViewerContext& ctx, ViewerState& vs, View to) {
  // The student is tested before the lesson, as there are no records to search without one; either
  // notice leaves the scores on screen.
  if (vs.student.empty())
    ShowNote(ctx, Cp("Pas d'élève sélectionné"));
  else if (FindLessonRecord(ctx, vs.lesson) == 0)
    ShowNote(ctx, Cp("Résultats non disponibles"));
  else
    vs.view = to;
}

void ApplyChoice(ViewerContext& ctx, ViewerState& vs, int choice) {
  switch (vs.view) {
    case View::Scores:
      if (choice == button::kLesson) {
        PickScoreLesson(ctx, vs);
      } else if (choice == button::kStudent) {
        // The view changes only after a real pick; a cancelled one stays on the scores.
        if (PickStudent(ctx, vs)) vs.view = View::Detail;
      } else if (choice == button::kDetail) {
        LeaveScores(ctx, vs, View::Detail);
      } else if (choice == button::kGlobal) {
        LeaveScores(ctx, vs, View::Global);
      }
      break;
    case View::Global:
      if (choice == button::kStudent) {
        PickStudent(ctx, vs);
      } else if (choice == button::kLesson) {
        if (PickRecordLesson(ctx, vs) && vs.lesson != vs.lessonOpened) vs.view = View::Detail;
      } else if (choice == button::kDetail) {
        // The scores view may have chosen a lesson this student has no record of, so the detail
        // view falls back on the student's current lesson.
        if (vs.lesson.empty() || FindLessonRecord(ctx, vs.lesson) == 0)
          vs.lesson = CurrentLesson(ctx);
        vs.view = View::Detail;
      } else if (choice == button::kScores) {
        vs.view = View::Scores;
      }
      break;
    case View::Detail:
      if (choice == button::kLesson) {
        PickRecordLesson(ctx, vs);
      } else if (choice == button::kStudent) {
        PickStudent(ctx, vs);
      } else if (choice == button::kGlobal) {
        vs.view = View::Global;
      } else if (choice == button::kScores) {
        vs.view = View::Scores;
      }
      break;
  }
}

// The file in memory follows the selected student. A file that cannot be
// read leaves the previous student and the view the teacher was in, so that
// picking it from the best scores does not fall through to an empty view.
void SyncStudent(ViewerContext& ctx, ViewerState& vs, View viewBefore) {
  // Covers a cancelled pick, the same student picked again and the time before any student is
  // chosen, so the file is not read needlessly.
  if (vs.student == vs.studentInFile) return;
  if (!ReadStudentForViewer(ctx, vs.student)) {
    Beep(ctx);
    vs.student = vs.studentInFile;
    vs.view = viewBefore;
    return;
  }
  // A first student brings their current lesson along. Later the selected lesson is kept, and a
  // student without a record of it is shown in the global view.
  if (vs.lesson.empty())
    vs.lesson = CurrentLesson(ctx);
  else if (FindLessonRecord(ctx, vs.lesson) == 0)
    vs.view = View::Global;
  // Set after the read has succeeded, so studentInFile names the student whose data is in memory;
  // the failure branch above relies on it.
  vs.studentInFile = vs.student;
}

// The detail view's lesson follows the selected lesson.
void SyncLesson(ViewerContext& ctx, ViewerState& vs) {
  if (vs.view != View::Detail) return;
  // Looked up afresh each time, since the same lesson may sit in a different record for another
  // student.
  const int k = FindLessonRecord(ctx, vs.lesson);
  if (k == 0) {
    Beep(ctx);
    // Goes back to the lesson last opened, so that the selection and the loaded exercises agree
    // again.
    vs.lesson = vs.lessonOpened;
    vs.view = View::Global;
    return;
  }
  if (vs.lesson != vs.lessonOpened) {
    OpenLessonForViewer(ctx, vs.lesson, k);
    vs.lessonOpened = vs.lesson;
  } else {
    ExchangeResults(ctx.lesson.exercises, ctx.student.record, k);  // the student may have changed
  }
}

void DrawView(ViewerContext& ctx, const ViewerState& vs) {
  switch (vs.view) {
    case View::Scores:
      ShowScoresView(ctx, vs);
      break;
    case View::Detail:
      ShowDetailView(ctx, vs);
      break;
    case View::Global:
      ShowGlobalView(ctx, vs);
      break;
  }
}

}  // namespace

// The order of the steps matters. If a new student lacks the selected lesson, SyncStudent switches
// to the global view, and SyncLesson then returns at once instead of beeping and changing the
// lesson.
void RunViewerLoop(ViewerContext& ctx, ViewerState& vs, int firstChoice) {
  for (;;) {
    const int choice = firstChoice != 0 ? firstChoice : ChooseButton(ctx, vs.view);
    // Cleared so that the preset button counts for the first pass alone.
    firstChoice = 0;
    if (choice == button::kEnd) return;
    // Kept from before ApplyChoice, which may already have moved to the detail view for a student
    // whose file turns out to be unreadable.
    const View viewBefore = vs.view;
    ApplyChoice(ctx, vs, choice);
    SyncStudent(ctx, vs, viewBefore);
    SyncLesson(ctx, vs);
    // The status line is given ctx.student, so the settled selection is copied there before it is
    // drawn.
    ctx.student.name = vs.student;
    ctx.student.lessonName = vs.lesson;
    ShowStatusLine(ctx, ctx.student, false, false);
    // A cancelled pick leaves nothing behind.
    ClearWorkArea(ctx);
    // With neither a student nor a lesson there is nothing to draw, and the buttons come straight
    // back.
    if (vs.student.empty() && vs.lesson.empty()) continue;
    DrawView(ctx, vs);
  }
}

}  // namespace ombi
