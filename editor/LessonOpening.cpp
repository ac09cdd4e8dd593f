#include "editor/LessonOpening.h"

#include <string>

#include "editor/EditorContext.h"
#include "editor/EditorPicker.h"
#include "editor/LessonClaim.h"
#include "shared/answer/TakeAnswer.h"
#include "shared/classroom/FileNotices.h"
#include "shared/classroom/StudentFile.h"
#include "shared/engine/LessonLoad.h"
#include "shared/lesson/LessonFileName.h"
#include "shared/platform/Cp850.h"
#include "shared/text/CaseKeys.h"
#include "shared/text/TrimBlanks.h"

namespace ombi {
namespace {

constexpr int kNameWidth = 8;
constexpr int kNoticeMs = 1500;

// The new lesson's name, upper case; empty when the teacher gives none. A
// name that could not be a file's, or that an existing lesson has, is asked
// again: a new lesson never replaces another.
std::string AskNewLessonName(EditorContext& ctx) {
  const std::string& extension = ctx.settings.lessonFile.extension;
  for (;;) {
    ShowMessage(ctx, "Titre du nouveau texte : ");
    TextScreen& scr = ctx.Scr();
    std::string typed;
    const AnswerResult a = TakeAnswer(ctx,
                                      {.col = scr.WhereX(),
                                       .row = scr.WhereY(),
                                       .maxLength = kNameWidth,
                                       .fieldRole = kRoleInverse,
                                       .exitRole = kRoleHighlight},
                                      typed);
    if (a.escaped) return {};
    typed = UpperWord(TrimBlanks(typed)).substr(0, kNameWidth);
    if (typed.empty()) return {};
    // A lesson's file name follows the rule of a student's.
    if (!IsSafeStudentName(typed)) {
      ctx.platform.Bell();
      continue;
    }
    if (FindLessonFile(".", typed, extension)) {
      ShowMessage(ctx, Cp("Cette leçon existe déjà : choisir un autre titre"));
      ctx.platform.Delay(kNoticeMs);
      continue;
    }
    return typed;
  }
}

}  // namespace

void OpenOrCreateLesson(EditorContext& ctx) {
  EditorState& ed = ctx.editor;
  ed.lessonName.clear();
  ShowMessage(ctx, Cp("Sélectionner la leçon puis [ENTREE]                           [ECHAP]"));
  std::string name;
  PickEditorFile(ctx, ctx.settings.lessonFile.extension, name);
  if (!name.empty()) {
    const FileOutcome outcome = ImportLesson(ctx, name);
    if (outcome == FileOutcome::Read) {
      ed.lessonName = name;
      ClaimLesson(ctx);
      return;
    }
    NoteLessonNotRead(ctx, outcome, name);
  }
  ed.lessonName = AskNewLessonName(ctx);
  ctx.lesson.lesson = LessonText();
  ctx.lesson.exercises.count = 0;
  if (!ed.lessonName.empty()) ClaimLesson(ctx);
}

}  // namespace ombi
