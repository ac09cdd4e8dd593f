/*
 * Passes the student program to the terminal runner and returns its result.
 */
#include "shared/platform/TerminalPlatform.h"
#include "student/StudentProgram.h"

int main(int argc, char** argv) { return ombi::RunOnTerminal(argc, argv, ombi::RunStudentProgram); }
