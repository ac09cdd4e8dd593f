/*
 * Lists the files of an extension, sorts them and lets PickName fill name, which is cleared first
 * so that the early return leaves it empty.
 */
#include "editor/EditorPicker.h"

#include "shared/Context.h"
#include "shared/classroom/FilePicker.h"
#include "shared/screen/Windows.h"

namespace ombi {

void PickEditorFile(Context& ctx, std::string_view extension, std::string& name) {
  name.clear();
  std::vector<std::string> names = ListFiles(extension);
  if (names.empty()) {
    ShowMessage(ctx, "Pas de fichier *." + std::string(extension) + " sur ce disque...");
    ctx.platform.Delay(1500);
    return;
  }
  SortNames(names);
  PickName(ctx, names, name);
  SetColourRole(ctx, kRoleNormal);
}

}  // namespace ombi
