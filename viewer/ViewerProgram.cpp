#include "viewer/ViewerProgram.h"

#include <filesystem>
#include <memory>

#include "shared/classroom/FileNotices.h"
#include "shared/classroom/FilePicker.h"
#include "shared/classroom/StudentButtons.h"
#include "shared/classroom/StudentFile.h"
#include "shared/platform/Cp850.h"
#include "shared/screen/MainFrame.h"
#include "shared/screen/Menu.h"
#include "shared/screen/Mouse.h"
#include "shared/screen/Windows.h"
#include "viewer/ViewerContext.h"
#include "viewer/ViewerLoop.h"
#include "viewer/ViewerState.h"

namespace ombi {
namespace {

// Bottom rows cleared in light grey on black, the normal cursor back.
void LeaveViewer(ViewerContext& ctx) {
  TextScreen& scr = ctx.Scr();
  scr.Window(1, 23, kScreenCols, kScreenRows);
  scr.SetAttr(0x07);
  scr.ClrScr();
  SetCursor(ctx, true, true);
}

}  // namespace

int RunViewerProgram(Platform& platform) {
  // On the heap, not the stack: the context is some 90 kB.
  const auto owned = std::make_unique<ViewerContext>(platform);
  ViewerContext& ctx = *owned;
  RunStartup(ctx);
  InitMouseAndCursor(ctx);
  ctx.student.viewerMode = true;
  DefineStudentButtons(ctx);
  DrawMainFrame(ctx);
  DrawFrame(ctx, {.left = 30, .top = 6, .width = 20, .height = 7}, FrameStyle::Pressed);
  WriteAt(ctx, 36, 8, "O.M.B.I");
  WriteAt(ctx, 36, 10, " tuteur");
  WriteAt(ctx, 3, 21, "v 1.52 janv 95");
  WaitContinue(ctx);
  ClearBottomArea(ctx);

  ViewerState vs;
  std::error_code ec;
  if (std::filesystem::is_symlink(kScoreFileName, ec))
    ShowNote(ctx, LinkRefusedText(kScoreFileName));
  bool damaged = false;
  vs.tables = LoadScoreTables(kScoreFileName, &damaged);
  if (damaged) ShowNote(ctx, DamagedFileText(kScoreFileName));
  // Before any pupil has finished a lesson there are no best scores, but the
  // results files can already be looked at: the viewer opens on their picker.
  const bool resultsOnly = vs.tables.empty() && !ListFiles(kStudentExtension).empty();
  if (vs.tables.empty() && !resultsOnly) {
    SetWindow(ctx, 1, 1, kScreenCols, kScreenRows);
    WriteAt(ctx, 1, 1, Cp("Pas de trace élève enregistrée"));
    LeaveViewer(ctx);
    // The notice must stay readable once the program has ended.
    platform.KeepScreenOnExit();
    platform.Exit(0);
  }
  RunViewerLoop(ctx, vs, resultsOnly ? button::kStudent : 0);
  LeaveViewer(ctx);
  return 0;
}

}  // namespace ombi
