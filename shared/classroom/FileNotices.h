#pragma once
// What the student program and the viewer say about a classroom file they
// did not read.
#include <string>
#include <string_view>

#include "shared/lesson/FileBytes.h"

namespace ombi {

struct Context;

// A notice that must be read: it stays until a key is pressed (the keys
// typed before it are dropped, and so is the key).
void ShowAndWaitKey(Context& ctx, std::string_view text);

// "Lien refusé : NAME" for a file name on disk (UTF-8): no file of the
// classroom is read or written through a symbolic link.
std::string LinkRefusedText(std::string_view utf8FileName);

// "Fichier endommagé : NAME" for a file name on disk (UTF-8): a classroom
// file longer than its format allows, left as it is.
std::string DamagedFileText(std::string_view utf8FileName);

// The notice, for one second, of a lesson whose file was not read: the link
// refused for a link, "Leçon non disponible : NAME" for anything else
// (missing, a directory, a FIFO, no permission).
void NoteLessonNotRead(Context& ctx, FileOutcome outcome, std::string_view name);

}  // namespace ombi
