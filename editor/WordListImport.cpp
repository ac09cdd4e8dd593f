/*
 * Inserts the lines of a picked file into the lesson text after a given line. Each refusal returns
 * before a line is written, so last and the modified flag change only once the list is in.
 * ShiftLines has to open the gap before SetLine fills it. Characters that had no place in the
 * lesson do not stop the import; they are reported at the end, with the first line concerned.
 */
#include "editor/WordListImport.h"

#include <string>

#include "editor/EditorContext.h"
#include "editor/EditorPicker.h"
#include "editor/ShiftLines.h"
#include "shared/classroom/FileNotices.h"
#include "shared/lesson/FileBytes.h"
#include "shared/lesson/LessonFileName.h"
#include "shared/lesson/TeacherText.h"
#include "shared/platform/Cp850.h"
#include "shared/screen/Windows.h"

namespace ombi {
namespace {

constexpr std::string_view kExtension = "LAC";
constexpr int kImportLimit = kMaxLessonLines - 1;  // a line stays for the closing "*"

void Refuse(EditorContext& ctx, const std::string& shown, std::string_view why) {
  ShowAndWaitKey(ctx, shown + Cp(why) + Cp(" : rien n'est importé"));
}

}  // namespace

void ImportWordList(EditorContext& ctx, int& last) {
  ShowMessage(ctx, Cp("Sélectionner la liste puis [ENTREE]                           [ECHAP]"));
  std::string name;
  PickEditorFile(ctx, kExtension, name);
  if (name.empty()) return;
  const std::string shown = name + "." + std::string(kExtension);

  const auto path = FindLessonFile(".", name, kExtension);
  const FileContents file = path ? ReadRegularFile(*path, kMaxWordListBytes) : FileContents{};
  if (file.outcome == FileOutcome::Link) {
    ShowAndWaitKey(ctx, LinkRefusedText(path->filename().string()));
    return;
  }
  if (file.outcome != FileOutcome::Read) return Refuse(ctx, shown, " illisible");
  if (file.tooLong) return Refuse(ctx, shown, " trop long");
  const TeacherText list = DecodeTeacherText(file.bytes);
  if (!list.text) return Refuse(ctx, shown, " n'est pas un texte");

  LessonText& text = ctx.lesson.lesson;
  const int n = static_cast<int>(list.lines.size());
  // The sum is tested first, so ShiftLines is not called for a list that cannot fit. With 390
  // lines in the lesson, a list of 9 reaches 399 and passes; one of 10 is refused.
  if (text.lineCount + n > kImportLimit || !ShiftLines(text, last + 1, n))
    return Refuse(ctx, shown, " trop long pour la leçon");
  for (int i = 0; i < n; ++i) text.SetLine(last + 1 + i, list.lines[i]);
  last += n;
  ctx.editor.modified = true;

  if (list.unplaceable > 0) {
    const bool one = list.unplaceable == 1;
    ShowAndWaitKey(ctx, shown + " : " + std::to_string(list.unplaceable) +
                            Cp(one ? " caractère non reconnu, remplacé"
                                   : " caractères non reconnus, remplacés") +
                            " par ? (ligne " + std::to_string(list.firstUnplaceableLine) + ")");
  }
}

}  // namespace ombi
