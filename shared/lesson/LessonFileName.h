#pragma once
// From a lesson name (code page 850) to its file on disk (UTF-8 name).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ombi {

// The first 8 characters of the name, ".", the extension, as a UTF-8 file name.
std::string LessonFileName(std::string_view cp850Name, std::string_view extension);

// The name a file is listed under in the picker (code page 850, the part
// before the "."), or nothing when it is not listed: another extension (in
// any case), an empty name, another "." in it, more than 8 characters, a
// character that code page 850 cannot hold, or a control character. A file
// that is not listed could not be opened again by its name.
std::optional<std::string> PickerName(std::string_view utf8FileName, std::string_view extension);

// True when the name can become a file name in the current directory: not
// empty, no directory separator, no control character, not "." or "..".
bool IsSafeFileName(std::string_view utf8Name);

// The entry of the lesson in dir: the exact name, else the one whose name
// matches without regard to case ("fable.omd" for FABLE). Nothing when none.
// The entry may be a link or a directory: the reader refuses those.
std::optional<std::filesystem::path> FindLessonFile(const std::filesystem::path& dir,
                                                    std::string_view cp850Name,
                                                    std::string_view extension);

}  // namespace ombi
