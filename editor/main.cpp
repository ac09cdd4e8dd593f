/*
 * Runs RunEditorProgram through RunOnTerminal, whose result becomes the exit code.
 */
#include "editor/EditorProgram.h"
#include "shared/platform/TerminalPlatform.h"

int main(int argc, char** argv) { return ombi::RunOnTerminal(argc, argv, ombi::RunEditorProgram); }
