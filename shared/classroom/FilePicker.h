#pragma once
// The file picker: the names of the files of one extension in the current
// directory, shown in pages of 7 columns of 19 names and picked with the keys
// or the mouse.
#include <string>
#include <string_view>
#include <vector>

namespace ombi {

struct Context;

constexpr int kMaxListedFiles = 1000;
constexpr int kPickerRows = 19;
constexpr int kPickerColumns = 7;
constexpr int kPickerPage = kPickerRows * kPickerColumns;  // 133

// The names (code page 850, before the ".") of the regular files "*.ext" of
// the directory, the extension matched without regard to case, in directory
// order, at most 1000. Names longer than 8 characters, with another ".", or
// that code page 850 cannot show are left out (they could not be opened);
// leftOut, when given, gets their UTF-8 file names.
std::vector<std::string> ListFiles(std::string_view extension, const std::string& dir = ".",
                                   std::vector<std::string>* leftOut = nullptr);

// The order in which people sort names (NameOrderLess).
void SortNames(std::vector<std::string>& names);

// The pages, keys and clicks over a given list; the picked name, or empty
// after Escape. The list must not be empty.
void PickName(Context& ctx, const std::vector<std::string>& names, std::string& name);

// ListFiles, sorted, then PickName. No file at all ends the program
// with "Pas de fichier sur ce disque ...".
void PickFile(Context& ctx, std::string_view extension, std::string& name);

}  // namespace ombi
