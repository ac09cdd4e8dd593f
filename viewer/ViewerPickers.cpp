/*
 * Lets the teacher choose a lesson, either from the best-score tables or from the student's
 * records. Both pickers collect names and hand them to PickAmong, which changes vs.lesson alone;
 * loading the lesson is left to the caller.
 */
#include "viewer/ViewerPickers.h"

#include <string>
#include <vector>

#include "shared/classroom/FilePicker.h"
#include "shared/platform/Cp850.h"
#include "shared/screen/Windows.h"
#include "viewer/ViewerContext.h"
#include "viewer/ViewerNotes.h"
#include "viewer/ViewerRecords.h"
#include "viewer/ViewerState.h"

namespace ombi {
namespace {

bool PickAmong(ViewerContext& ctx, ViewerState& vs, const std::vector<std::string>& names) {
  // An empty list beeps instead of opening a picker with nothing in it.
  if (names.empty()) {
    Beep(ctx);
    return false;
  }
  ShowMessage(ctx, Cp("Sélectionner la leçon"));
  std::string picked;
  PickName(ctx, names, picked);
  SetColourRole(ctx, kRoleNormal);
  // No name means the pick was cancelled, and the earlier lesson stays.
  if (picked.empty()) return false;
  vs.lesson = picked;
  return true;
}

}  // namespace

bool PickScoreLesson(ViewerContext& ctx, ViewerState& vs) {
  std::vector<std::string> names;
  for (const LessonScores& t : vs.tables) names.push_back(t.lesson);
  return PickAmong(ctx, vs, names);
}

bool PickRecordLesson(ViewerContext& ctx, ViewerState& vs) {
  std::vector<std::string> names;
  for (int k = 1; k <= kLessonRecords; ++k) {
    std::string name = RecordLesson(ctx.student.record.Lesson(k));
    // Records are taken as filled from 1 without gaps, so the first empty name ends the list.
    if (name.empty()) break;
    names.push_back(std::move(name));
  }
  return PickAmong(ctx, vs, names);
}

}  // namespace ombi
