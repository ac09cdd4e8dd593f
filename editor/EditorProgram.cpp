#include "editor/EditorProgram.h"

#include "editor/EditorButtons.h"
#include "shared/Context.h"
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

}  // namespace

int RunEditorProgram(Platform& platform) {
  Context ctx(platform);
  InitMouseAndCursor(ctx);
  RunStartup(ctx);
  // A lesson being saved when the editor was killed left its temporary file.
  RemoveStaleTemporaryFiles(".", [&ctx](std::string_view name) {
    return PickerName(name, ctx.settings.lessonFile.extension).has_value();
  });
  if (ctx.settings.freeBytes < kEditorMinFreeMemory) ShowMemoryMessage(ctx, ctx.settings.freeBytes);
  SeedRandom(ctx);
  DefineEditorButtons(ctx);
  DrawMainFrame(ctx);
  DrawFrame(ctx, 30, 6, 20, 7, ctx.settings.colours[0], 1);
  WriteAt(ctx, 36, 8, "O.M.B.I");
  WriteAt(ctx, 36, 10, Cp("éditeur"));
  WriteAt(ctx, 3, 21, "v 1.52 janv 95");
  WaitContinue(ctx);
  ClearBottomArea(ctx);
  return 0;
}

}  // namespace ombi
