#include "editor/EditorProgram.h"

#include "editor/EditorButtons.h"
#include "editor/EditorContext.h"
#include "editor/LessonLoop.h"
#include "editor/LessonRecovery.h"
#include "shared/lesson/FileBytes.h"
#include "shared/lesson/LessonFileName.h"
#include "shared/platform/Cp850.h"
#include "shared/screen/MainFrame.h"
#include "shared/screen/Menu.h"
#include "shared/screen/Mouse.h"
#include "shared/screen/Windows.h"

namespace ombi {
namespace {

// The editor's own buffers need this much beyond the shared working areas.
constexpr long kEditorMinFreeMemory = 1600;

// What a killed run may have left: the temporary file of a lesson or of a
// recovery file being written.
void RemoveStaleWrites(const EditorContext& ctx) {
  const std::string& extension = ctx.settings.lessonFile.extension;
  RemoveStaleTemporaryFiles(".", [&](std::string_view name) {
    return PickerName(name, extension).has_value() || IsRecoveryFileName(name, extension);
  });
}

void ShowEditorTitle(EditorContext& ctx) {
  DrawFrame(ctx, {.left = 30, .top = 6, .width = 20, .height = 7}, FrameStyle::Pressed);
  WriteAt(ctx, 36, 8, "O.M.B.I");
  WriteAt(ctx, 36, 10, Cp("éditeur"));
  WriteAt(ctx, 3, 21, "v 1.52 janv 95");
  WaitContinue(ctx);
}

}  // namespace

int RunEditorProgram(Platform& platform) {
  EditorContext ctx(platform);
  InitMouseAndCursor(ctx);
  RunStartup(ctx);
  if (ctx.settings.freeBytes < kEditorMinFreeMemory) ShowMemoryMessage(ctx, ctx.settings.freeBytes);
  RemoveStaleWrites(ctx);
  SeedRandom(ctx.platform, ctx.rng);
  DefineEditorButtons(ctx);
  DrawMainFrame(ctx);
  ShowEditorTitle(ctx);
  // The editor shows its texts at once; only a try-out animates them.
  ctx.text.animationOn = false;
  // A hang-up or a termination request keeps the unsaved edits.
  platform.SetHangupHandler([&ctx] { KeepEditsOnHangup(ctx); });
  RunLessonLoop(ctx);
  platform.SetHangupHandler(nullptr);
  // The bottom rows as the shell expects them, the cursor back.
  TextScreen& scr = ctx.Scr();
  scr.Window(1, 23, kScreenCols, kScreenRows);
  scr.TextColor(7);
  scr.TextBackground(0);
  scr.ClrScr();
  SetCursor(ctx, true, true);
  return 0;
}

}  // namespace ombi
