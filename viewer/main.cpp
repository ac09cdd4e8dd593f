/*
 * Answers an information option and ends with its code, or else runs the viewer on the terminal.
 */
#include "shared/lesson/InfoOptions.h"
#include "shared/platform/TerminalPlatform.h"
#include "viewer/ViewerProgram.h"

int main(int argc, char** argv) {
  if (const auto code = ombi::AnswerInfoOption("ombitut", argc, argv)) return *code;
  return ombi::RunOnTerminal(argc, argv, ombi::RunViewerProgram);
}
