/*
 * Explains in words why the lesson picker would not list a file: PickerName decides, and the tests
 * after it only look for the reason, from the name's shape to its characters.
 */
#include "tools/PickerNameCheck.h"

#include <filesystem>

#include "shared/lesson/LessonFileName.h"
#include "shared/lesson/Startup.h"
#include "shared/platform/Cp850.h"

namespace ombi {

std::string PickerNameProblem(std::string_view path) {
  const std::string extension = StandardLessonFileSettings().extension;
  const std::string file = std::filesystem::path(path).filename().string();
  if (PickerName(file, extension)) return std::string();
  const std::size_t dot = file.find('.');
  const std::string base = file.substr(0, dot);
  const std::string where = "; the lesson picker would never list it";
  if (base.empty()) return "a lesson file needs a name before \"." + extension + "\"" + where;
  if (dot != file.rfind('.'))
    return "a lesson's name holds no \".\" before \"." + extension + "\"" + where;
  const std::string cp = Cp(base);
  if (Cp850ToUtf8(cp) != base)
    return "the name \"" + base + "\" has characters that code page 850 cannot hold" + where;
  // The length is taken in code page 850, one byte a character: "élèves12" counts 8, though its
  // UTF-8 form has 10 bytes.
  if (cp.size() > 8)
    return "the name \"" + base + "\" has " + std::to_string(cp.size()) +
           " characters; lesson names have at most 8" + where;
  // Reached by elimination, so a new rule in PickerName needs its own test above.
  return "the name \"" + base + "\" holds a control character" + where;
}

}  // namespace ombi
