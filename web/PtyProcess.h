#pragma once
// A program started on a new pseudo-terminal, as a terminal window starts it.
#include <sys/types.h>

#include <string>
#include <vector>

namespace ombi::web {

struct ProgramLaunch {
  std::string path;               // the program's file
  std::vector<std::string> argv;  // argv[0] included
  std::vector<std::string> env;   // the whole environment, "NAME=value"
  std::string dir;                // the working directory
  int cols = 80, rows = 25;
};

struct PtyChild {
  pid_t pid = -1;
  int master = -1;  // non-blocking, closed on exec
};

// Starts the program as the leader of a new session whose controlling
// terminal is the pseudo-terminal's slave. False with a message if no
// pseudo-terminal or process could be had; a program that cannot be run ends
// at once with code 127 (126 when the directory cannot be entered).
bool StartOnPty(const ProgramLaunch& launch, PtyChild& child, std::string& error);

// Sets the terminal's size; the program gets SIGWINCH.
bool SetPtySize(int master, int cols, int rows);

}  // namespace ombi::web
