#pragma once
// The program context of the editor: the shared context and the editor's own
// program-wide state.
#include "editor/EditorState.h"
#include "shared/Context.h"

namespace ombi {

struct EditorContext : Context {
  using Context::Context;
  EditorState editor;
};

}  // namespace ombi
