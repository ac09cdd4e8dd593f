/*
 * Completes a scored run with time, student and lesson, and appends it to the history file unless
 * viewer mode or an earlier failure has turned that off.
 */
#include "student/HistoryKeeping.h"

#include <cstdio>

#include "shared/platform/Cp850.h"
#include "shared/screen/Windows.h"
#include "shared/text/TrimBlanks.h"
#include "student/StudentContext.h"

namespace ombi {

namespace {

std::string Stamp(const Date& d, const TimeOfDay& t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", d.year, d.month, d.day, t.hour,
                t.minute, t.second);
  return buf;
}

}  // namespace

void KeepInHistory(StudentContext& ctx, const ScoredRun& scored) {
  StudentState& st = ctx.student;
  if (st.viewerMode || st.historyOff) return;
  HistoryRun run;
  // Copies just the ScoredRun part; the fields set below are added to it, and the title is trimmed
  // in this copy.
  static_cast<ScoredRun&>(run) = scored;
  run.at = Stamp(ctx.platform.Today(), ctx.platform.Now());
  run.student = st.name;
  run.lesson = st.lessonName;
  run.title = TrimBlanks(run.title);
  std::string problem;
  if (AppendHistoryRun(kHistoryFileName, run, problem)) return;
  st.historyOff = true;
  ShowNote(ctx, Cp("Historique arrêté : ") + kHistoryFileName);
}

}  // namespace ombi
