/*
 * Runs the viewer program on the terminal and returns its result.
 */
#include "shared/platform/TerminalPlatform.h"
#include "viewer/ViewerProgram.h"

int main(int argc, char** argv) { return ombi::RunOnTerminal(argc, argv, ombi::RunViewerProgram); }
