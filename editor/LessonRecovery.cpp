/*
 * Carries unsaved edits from an interrupted session to the next one through a file beside the
 * lesson. The hang-up step writes it, the claim of the lesson offers it, and a normal leave
 * removes it. These steps share one lookup that yields no path for a read-only lesson, so readOnly
 * must be settled before they run.
 */
#include "editor/LessonRecovery.h"

#include <optional>

#include "editor/AskYesNo.h"
#include "editor/EditLineRange.h"
#include "editor/EditorContext.h"
#include "shared/engine/LessonLoad.h"
#include "shared/lesson/FileBytes.h"
#include "shared/lesson/LessonFileName.h"
#include "shared/lesson/LessonWriter.h"
#include "shared/platform/Cp850.h"

namespace ombi {

namespace fs = std::filesystem;

namespace {

// The recovery file of the lesson open in the editor; nothing when none is
// open or it is only looked at.
std::optional<fs::path> OwnRecoveryFile(const EditorContext& ctx) {
  const EditorState& ed = ctx.editor;
  if (ed.lessonName.empty() || ed.readOnly) return std::nullopt;
  const auto lesson = LessonFilePath(ctx, ed.lessonName);
  if (!lesson) return std::nullopt;
  return RecoveryFileFor(*lesson);
}

}  // namespace

fs::path RecoveryFileFor(const fs::path& lessonPath) {
  fs::path p = lessonPath;
  // Appended to the whole name, extension kept: "NAME.OMD" gives "NAME.OMD.recup".
  p += kRecoverySuffix;
  return p;
}

bool IsRecoveryFileName(std::string_view utf8Name, std::string_view extension) {
  const std::string_view suffix(kRecoverySuffix);
  if (!utf8Name.ends_with(suffix)) return false;
  utf8Name.remove_suffix(suffix.size());
  return PickerName(utf8Name, extension).has_value();
}

void KeepEditsOnHangup(EditorContext& ctx) {
  EditorState& ed = ctx.editor;
  const auto file = OwnRecoveryFile(ctx);
  if (!file) return;
  // The entry's lines go into a copy; the lesson in memory stays as it was.
  LessonText text = ctx.lesson.lesson;
  bool changed = ed.modified;
  if (ed.inEntry.open && ed.inEntry.changed) {
    // The widget's text as EditText leaves it at Escape: its end mark and
    // blank give way to a paragraph mark.
    std::string& entry = ed.entry.text;
    if (entry.size() >= 2 && entry[entry.size() - 2] == kEndMark) entry.resize(entry.size() - 2);
    entry += kParagraphMark;
    // The call stands before the "||" so that it runs even when changed is already true.
    changed = PutEntryLines(ctx, ed.inEntry.first, ed.inEntry.count, text).has_value() || changed;
  }
  if (changed) WriteFileAtomically(*file, LessonFileBytes(text, ctx.settings.lessonFile));
}

void OfferRecovery(EditorContext& ctx) {
  const auto file = OwnRecoveryFile(ctx);
  std::error_code ec;
  // symlink_status does not follow links, so a link of this name is not offered; a missing file
  // just ends the step.
  if (!file || !fs::is_regular_file(fs::symlink_status(*file, ec))) return;
  if (!AskYesNo(ctx, Cp("Modifications non enregistrées retrouvées ; les reprendre"))) {
    fs::remove(*file, ec);
    return;
  }
  // Counting as modified makes leaving save the text. The recovery file stays on disk until then.
  if (ImportLessonAt(ctx, *file) == FileOutcome::Read) ctx.editor.modified = true;
}

void DropRecovery(const EditorContext& ctx) {
  if (const auto file = OwnRecoveryFile(ctx)) {
    std::error_code ec;
    fs::remove(*file, ec);
  }
}

}  // namespace ombi
