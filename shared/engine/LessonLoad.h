#pragma once
// Loading, importing and saving the lesson of the program context.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "shared/lesson/ExerciseList.h"
#include "shared/lesson/FileBytes.h"
#include "shared/lesson/Startup.h"

namespace ombi {

struct Context;

// Loads the lesson file of the name (first 8 characters, code page 850) from
// the current directory into ctx.lesson and rebuilds its exercise list. When
// the file cannot be read (missing, a link, not a regular file, no
// permission), the exercise count becomes 0, the text stays, and the outcome
// says why. Bytes past the largest lesson are not read. A file without the
// signature ends the program with "Fichier incorrect".
FileOutcome LoadLesson(Context& ctx, std::string_view name);

// As LoadLesson, but a file without the signature is left unread (ctx.lesson
// unchanged) and gives nothing, so that the caller can say so and go on.
std::optional<FileOutcome> LoadSignedLesson(Context& ctx, std::string_view name);

// The editor's loader: as LoadLesson, but a file without the signature is
// announced and read whole as plain text.
FileOutcome ImportLesson(Context& ctx, std::string_view name);

// ImportLesson of the file at path (a copy of a lesson kept elsewhere).
FileOutcome ImportLessonAt(Context& ctx, const std::filesystem::path& path);

// The exercise list of the lesson file of the name, built as LoadLesson
// builds it, without touching a program's lesson; nothing when the file
// cannot be read or has no signature.
std::optional<ExerciseList> ReadLessonExercises(const LessonFileSettings& settings,
                                                std::string_view name);

// Where the lesson of the name is kept: its existing file (a name that
// differs in case included), else the file a save would make; nothing when
// the name cannot be a file's.
std::optional<std::filesystem::path> LessonFilePath(const Context& ctx, std::string_view name);

// Writes ctx.lesson's text as the lesson file of the name, over the existing
// file of that lesson when there is one. False when it could not be written
// (the old file is then unchanged).
bool SaveLesson(Context& ctx, std::string_view name);

}  // namespace ombi
