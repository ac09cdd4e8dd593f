#pragma once
// The editor's file picker: the student module's list and selection, but a
// directory without a file of the extension is a notice, not the end.
#include <string>
#include <string_view>

namespace ombi {

struct Context;

// The picked name (without extension) from the names in name order, or empty
// after Escape. Without any file "*.ext": "Pas de fichier *.ext sur ce
// disque..." for 1.5 seconds and an empty name.
void PickEditorFile(Context& ctx, std::string_view extension, std::string& name);

}  // namespace ombi
