#include "editor/LessonMenu.h"

#include <string>

#include "editor/EditLineRange.h"
#include "editor/EditorButtons.h"
#include "editor/EditorContext.h"
#include "editor/ExerciseMenu.h"
#include "editor/LessonSaving.h"
#include "editor/ShiftLines.h"
#include "shared/engine/BuildWordTable.h"
#include "shared/engine/ExerciseCatalogue.h"
#include "shared/engine/MainTextEnd.h"
#include "shared/engine/RunReading.h"
#include "shared/platform/Cp850.h"
#include "shared/screen/Menu.h"
#include "shared/screen/ScreenSave.h"
#include "shared/screen/Windows.h"

namespace ombi {
namespace {

constexpr int kMainTextLines = 18;  // the main text holds 18 lines' worth of characters
constexpr int kAnyLines = 400;

// The text as the reading shows it, kept for the widget's F2; the exercise
// list built again from whatever was edited.
void ShowLessonText(EditorContext& ctx) {
  ClearWorkArea(ctx);
  ctx.lesson.lineCursor = 1;
  // More titled blocks than the word table holds would stop the student
  // program; here the teacher must be able to open the lesson and mend it.
  const BuildReport report = FillWordTable(ctx);
  ctx.text.animationOn = false;
  ExerciseCounts counts;
  RunReading(ctx, counts, false);
  BuildExerciseList(ctx.lesson.lesson, ctx.lesson.exercises);
  SaveTextScreen(ctx);
  if (report.TooManyBlocks()) {
    ShowMessage(ctx, Cp("Trop de blocs : le texte n'est montré que jusqu'à la ligne ") +
                         std::to_string(report.tooManyBlocksLine - 1));
    ctx.platform.Delay(1500);
  }
  ClearBottomArea(ctx);
}

int ChooseCommand(EditorContext& ctx) {
  using namespace editbutton;
  DrawMenu(ctx, {kEnd, kText, kExercises, kComment});
  // A text of fewer than two lines (a new lesson) is typed at once.
  if (ctx.lesson.lesson.lineCount < 2) return kText;
  int choice = 0;
  while (choice == 0)
    choice =
        MenuSelect(ctx, {kEnd, kText, kExercises, kExercisesDown, kEscape, kRawLines, kComment});
  return choice;
}

// The last line of the main text: the line before its "*" line, where the
// text builder stops, and at the latest the line before the first directive
// (a plain text imported has no "*" line yet: all of it is the main text).
int MainTextEnd(const LessonText& text, const ExerciseList& list) {
  const int star = MainTextStarLine(text, list);
  return (star != 0 ? star : ExerciseFirstLine(text, list, 1)) - 1;
}

// The main text, which always ends with its "*" line.
void EditMainText(EditorContext& ctx) {
  LessonText& text = ctx.lesson.lesson;
  ShowMessage(ctx, "Tapez le texte                                  [ECHAP] pour terminer");
  const LessonText before = text;
  const bool wasModified = ctx.editor.modified;
  int last = MainTextEnd(text, ctx.lesson.exercises);
  EditLineRange(ctx, 1, last, kMainTextLines, false);
  if (text.Line(last + 1).starts_with('*')) return;
  if (!ShiftLines(text, last + 1, 1)) {
    // No room for the "*" line: the edit is refused as a whole.
    text = before;
    ctx.editor.modified = wasModified;
    TooManyLines(ctx);
    return;
  }
  text.SetLine(last + 1, "*");
}

// The comment: every line after the end directive.
void EditComment(EditorContext& ctx) {
  ShowMessage(ctx, "Tapez le commentaire                            [ECHAP] pour terminer");
  const ExerciseList& list = ctx.lesson.exercises;
  int last = ctx.lesson.lesson.lineCount;
  EditLineRange(ctx, ExerciseFirstLine(ctx.lesson.lesson, list, list.count + 1) + 1, last,
                kAnyLines, true);
}

// The whole lesson, directives and parameter lines included.
void EditRawLines(EditorContext& ctx) {
  ShowMessage(ctx, "Controle fichier :                              [ECHAP] pour terminer");
  int last = ctx.lesson.lesson.lineCount;
  EditLineRange(ctx, 1, last, kAnyLines, false);
}

}  // namespace

void RunLessonMenu(EditorContext& ctx) {
  using namespace editbutton;
  for (;;) {
    ShowLessonText(ctx);
    switch (ChooseCommand(ctx)) {
      case kEnd:
      case kEscape:
        if (SaveBeforeLeaving(ctx)) return;
        break;
      case kText:
        EditMainText(ctx);
        break;
      case kComment:
        EditComment(ctx);
        break;
      case kRawLines:
        EditRawLines(ctx);
        break;
      case kExercises:
        RunExerciseMenu(ctx);
        break;
      default:  // the Down arrow does nothing here
        break;
    }
  }
}

}  // namespace ombi
