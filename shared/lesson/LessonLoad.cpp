/*
 * Moves a lesson between its file in the current directory and the context. Loading and importing
 * share one path: a bounded read, a check of the first line, the parse of the body, then the
 * exercise list built from the parsed text. They differ only in what a missing signature leads to.
 * Saving writes the text held in the context with the same lesson-file settings, so these must be
 * set before any of the three runs.
 */
#include "shared/lesson/LessonLoad.h"

#include <optional>

#include "shared/Context.h"
#include "shared/lesson/ExerciseCatalogue.h"
#include "shared/lesson/FileBytes.h"
#include "shared/lesson/LessonFileFormat.h"
#include "shared/lesson/LessonFileName.h"
#include "shared/lesson/LessonParse.h"
#include "shared/lesson/LessonWriter.h"
#include "shared/lesson/TeacherText.h"
#include "shared/platform/Cp850.h"
#include "shared/screen/Windows.h"

namespace ombi {

namespace {

// The lesson file's bytes, at most what the largest lesson can use.
FileContents ReadLessonBytes(Context& ctx, std::string_view name) {
  const auto path = FindLessonFile(".", name, ctx.settings.lessonFile.extension);
  if (!path) return FileContents{};
  return ReadRegularFile(*path, kMaxLessonFileBytes);
}

enum class SignatureRule { Required, Optional };

FileOutcome Load(Context& ctx, std::string_view name, SignatureRule rule) {
  const LessonFileSettings& settings = ctx.settings.lessonFile;
  const FileContents file = ReadLessonBytes(ctx, name);
  if (file.outcome != FileOutcome::Read) {
    // The previous text stays in the context, but with no exercises listed.
    ctx.lesson.exercises.count = 0;
    return file.outcome;
  }
  const std::string& bytes = file.bytes;
  const SignatureLine sig = ReadSignatureLine(bytes);
  std::string_view body(bytes);
  uint16_t scramble = settings.scrambleStart;
  bool plain = false;
  if (sig.text == settings.signature) {
    body.remove_prefix(sig.bodyStart);
  } else if (rule == SignatureRule::Required) {
    FatalError(ctx, Cp("Fichier incorrect"));
  } else {
    ShowMessage(ctx, Cp(" texte importé ... "));
    ctx.platform.Delay(500);
    scramble = 0;  // a file without the signature is a plain text
    plain = true;
  }
  // Declared out here because body is only a view: the string must outlive the block that fills
  // it, up to the parse.
  std::string imported;
  if (plain) {
    imported = ImportedLessonBody(body);
    body = imported;
  }
  ctx.lesson.lesson = ParseLessonBody(body, scramble);
  BuildExerciseList(ctx.lesson.lesson, ctx.lesson.exercises);
  return FileOutcome::Read;
}

}  // namespace

FileOutcome LoadLesson(Context& ctx, std::string_view name) {
  return Load(ctx, name, SignatureRule::Required);
}

FileOutcome ImportLesson(Context& ctx, std::string_view name) {
  return Load(ctx, name, SignatureRule::Optional);
}

bool SaveLesson(Context& ctx, std::string_view name) {
  const LessonFileSettings& settings = ctx.settings.lessonFile;
  std::filesystem::path path;
  // An entry that differs only in case is reused, so saving FABLE when fable.omd exists makes no
  // second file.
  if (const auto existing = FindLessonFile(".", name, settings.extension)) {
    path = *existing;
  } else {
    const std::string fileName = LessonFileName(name, settings.extension);
    if (!IsSafeFileName(fileName)) return false;
    path = fileName;
  }
  return WriteLessonFile(path, ctx.lesson.lesson, settings);
}

}  // namespace ombi
