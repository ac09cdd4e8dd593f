#pragma once
// The recovery file of an edited lesson: what a hang-up or a termination
// request would have lost, written whole beside the lesson ("NAME.OMD.recup",
// which no picker lists), offered when the lesson is opened again and removed
// once the lesson is saved or left.
#include <filesystem>
#include <string>
#include <string_view>

namespace ombi {

struct EditorContext;

inline constexpr char kRecoverySuffix[] = ".recup";

// The recovery file of the lesson file at path.
std::filesystem::path RecoveryFileFor(const std::filesystem::path& lessonPath);

// True for the file name (UTF-8) of a lesson's recovery file.
bool IsRecoveryFileName(std::string_view utf8Name, std::string_view extension);

// The hang-up handler's step: the lesson open for editing, with the lines the
// text-entry widget holds put in, written to its recovery file the safe way
// (a temporary file renamed over it) when it differs from its file. Nothing
// for a lesson only looked at.
void KeepEditsOnHangup(EditorContext& ctx);

// At opening: a recovery file of the lesson is announced, and the teacher
// takes it (the lesson then counts as modified) or throws it away.
void OfferRecovery(EditorContext& ctx);

// The lesson was saved or left: its recovery file goes.
void DropRecovery(const EditorContext& ctx);

}  // namespace ombi
