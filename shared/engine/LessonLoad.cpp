/*
 * Turns the bytes of a lesson file into the context's lesson text and exercise list, and settles
 * the path under which a lesson is saved. The loaders differ in how they locate the file and in
 * the signature rule they pass to one common function, which drops the signature line, parses the
 * body and builds the list from the parsed text. Reading just the exercises takes the same steps
 * on local objects, so no context is touched. Saving looks a name up as loading does, so a lesson
 * loaded by name goes back over the file it came from.
 */
#include "shared/engine/LessonLoad.h"

#include <optional>

#include "shared/Context.h"
#include "shared/engine/ExerciseCatalogue.h"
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
FileContents ReadLessonBytes(const LessonFileSettings& settings, std::string_view name) {
  const auto path = FindLessonFile(".", name, settings.extension);
  if (!path) return FileContents{};
  return ReadRegularFile(*path, kMaxLessonFileBytes);
}

// Required: a file without the signature is fatal; Optional: it is read as a
// plain text; Checked: it is left unread and the caller told.
enum class SignatureRule { Required, Optional, Checked };

// The result is empty only under SignatureRule::Checked, which is why callers passing the other
// two rules dereference it directly. Another empty return here would break them.
std::optional<FileOutcome> Load(Context& ctx, const FileContents& file, SignatureRule rule) {
  const LessonFileSettings& settings = ctx.settings.lessonFile;
  // This comes before the signature test, so even under Checked a missing file gives its outcome
  // and not an empty result.
  if (file.outcome != FileOutcome::Read) {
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
  } else if (rule == SignatureRule::Checked) {
    return std::nullopt;
  } else {
    ShowMessage(ctx, Cp(" texte importé ... "));
    ctx.platform.Delay(500);
    scramble = 0;  // a file without the signature is a plain text
    plain = true;
  }
  // Declared outside the block below because body becomes a view into it and must stay valid until
  // the parse.
  std::string imported;
  if (plain) {
    imported = ImportedLessonBody(body);
    body = imported;
  }
  ctx.lesson.lesson = ParseLessonBody(body, scramble);
  // The list is built from the text just stored, so the parse has to come first.
  BuildExerciseList(ctx.lesson.lesson, ctx.lesson.exercises);
  return FileOutcome::Read;
}

}  // namespace

FileOutcome LoadLesson(Context& ctx, std::string_view name) {
  return *Load(ctx, ReadLessonBytes(ctx.settings.lessonFile, name), SignatureRule::Required);
}

std::optional<FileOutcome> LoadSignedLesson(Context& ctx, std::string_view name) {
  return Load(ctx, ReadLessonBytes(ctx.settings.lessonFile, name), SignatureRule::Checked);
}

FileOutcome ImportLesson(Context& ctx, std::string_view name) {
  return *Load(ctx, ReadLessonBytes(ctx.settings.lessonFile, name), SignatureRule::Optional);
}

FileOutcome ImportLessonAt(Context& ctx, const std::filesystem::path& path) {
  return *Load(ctx, ReadRegularFile(path, kMaxLessonFileBytes), SignatureRule::Optional);
}

std::optional<ExerciseList> ReadLessonExercises(const LessonFileSettings& settings,
                                                std::string_view name) {
  const FileContents file = ReadLessonBytes(settings, name);
  // An unreadable file and one without the signature give the same empty result, so the caller
  // cannot tell them apart.
  if (file.outcome != FileOutcome::Read) return std::nullopt;
  const SignatureLine sig = ReadSignatureLine(file.bytes);
  if (sig.text != settings.signature) return std::nullopt;
  LessonText text =
      ParseLessonBody(std::string_view(file.bytes).substr(sig.bodyStart), settings.scrambleStart);
  ExerciseList list;
  BuildExerciseList(text, list);
  return list;
}

std::optional<std::filesystem::path> LessonFilePath(const Context& ctx, std::string_view name) {
  const std::string& extension = ctx.settings.lessonFile.extension;
  if (auto existing = FindLessonFile(".", name, extension)) return existing;
  const std::string fileName = LessonFileName(name, extension);
  // Only a name with no existing file gets this far, so the check applies to files a save would
  // create.
  if (!IsSafeFileName(fileName)) return std::nullopt;
  return std::filesystem::path(fileName);
}

bool SaveLesson(Context& ctx, std::string_view name) {
  const auto path = LessonFilePath(ctx, name);
  return path && WriteLessonFile(*path, ctx.lesson.lesson, ctx.settings.lessonFile);
}

}  // namespace ombi
