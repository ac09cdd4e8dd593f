/*
 * Builds the notices in the screen's code page and shows them. The fixed French text and a UTF-8
 * file name are each converted by Cp before they are joined, and NoteLessonNotRead goes through
 * LinkRefusedText when the lesson file is a link.
 */
#include "shared/classroom/FileNotices.h"

#include "shared/Context.h"
#include "shared/lesson/LessonFileName.h"
#include "shared/platform/Cp850.h"
#include "shared/screen/WaitEvent.h"
#include "shared/screen/Windows.h"

namespace ombi {

void ShowAndWaitKey(Context& ctx, std::string_view text) {
  ShowMessage(ctx, text);
  DropWaitingKeys(ctx);
  WaitEvent(ctx, {.clicks = false});
  DropWaitingKeys(ctx);
}

std::string LinkRefusedText(std::string_view utf8FileName) {
  return Cp("Lien refusé : ") + Cp(utf8FileName);
}

std::string DamagedFileText(std::string_view utf8FileName) {
  return Cp("Fichier endommagé : ") + Cp(utf8FileName);
}

void NoteLessonNotRead(Context& ctx, FileOutcome outcome, std::string_view name) {
  // At most 8 characters are shown; a shorter or empty name passes unchanged.
  const std::string_view shown = name.substr(0, 8);
  if (outcome == FileOutcome::Link)
    ShowNote(ctx, LinkRefusedText(LessonFileName(shown, ctx.settings.lessonFile.extension)));
  else
    ShowNote(ctx, Cp("Leçon non disponible : ") + std::string(shown));
}

}  // namespace ombi
