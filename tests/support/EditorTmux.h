#pragma once
// ombiedit on a real terminal: a demo lesson copied into the tmux test's own
// directory and opened up to the lesson menu.
#include <filesystem>
#include <string>

#include "tests/support/Tmux.h"

namespace ombi {
namespace support {

inline const std::string kEditorBinary = std::string(OMBI_BINARY_DIR) + "/ombiedit";
inline const std::string kLessonToolBinary = std::string(OMBI_BINARY_DIR) + "/ombilesson";

// Copies demo/FABLES.OMD into the test's directory, starts the editor there
// (the shell prints "rc=" and its exit code when it ends) and opens the lesson
// from the picker. Returns with the lesson menu on the screen.
inline void OpenDemoFableInEditor(Tmux& tmux) {
  const std::string dir = tmux.Dir();
  std::filesystem::copy_file(std::string(OMBI_SOURCE_DIR) + "/demo/FABLES.OMD",
                             dir + "/FABLES.OMD");
  tmux.Line("cd " + Quote(dir) + " && " + Quote(kEditorBinary) + "; echo rc=$?");
  tmux.WaitFor("O.M.B.I");
  tmux.Keys("Enter");
  tmux.WaitFor("FABLES   |");
  tmux.Keys("Enter");
  tmux.WaitFor("Comment");
}

}  // namespace support
}  // namespace ombi
