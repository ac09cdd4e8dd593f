#pragma once
// Whether a lesson file's name lets the programs' lesson picker list it.
#include <string>
#include <string_view>

namespace ombi {

// Empty when the file at path (a lesson file, extension OMD in any case) is
// listed in the picker; otherwise why it never appears there.
std::string PickerNameProblem(std::string_view path);

}  // namespace ombi
