#pragma once
// The shared start-up: options, display mode and colour values, memory check,
// working areas, usage screen and the lesson-file settings.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ombi {

struct Context;

enum class DisplayMode { Colour, Hercules, Monochrome };

// The lesson-file settings that the loader and the writer share.
struct LessonFileSettings {
  std::string extension = "OMD";
  std::string signature;       // first line of every lesson file
  uint16_t scrambleStart = 0;  // 0: bodies stored plain
};

// Fixed values of this system's lesson files.
LessonFileSettings StandardLessonFileSettings();

struct Settings {
  std::vector<std::string> argTable;  // upper-cased; options emptied once read
  DisplayMode mode = DisplayMode::Colour;
  std::array<int, 7> colours{1, 3, 7, 7, 3, 15, 20};  // c0 .. c6
  bool silentMode = false;
  bool keyboardOnly = false;  // option C
  bool voice = false;         // option V: the exercises speak
  int blockCapacity = 0;
  long freeBytes = 0;  // free memory left once the working areas are reserved
  LessonFileSettings lessonFile;
};

// The colour values c0 to c6 of a display mode.
std::array<int, 7> ColourValues(DisplayMode mode);

constexpr int kMaxArguments = 10;
constexpr int kMaxBlockCapacity = 10;
constexpr long kMinFreeMemory = 102431;

// Reads the program's options (S, C, H, M, V, in any case, among the first ten
// arguments) into st: display mode, colour values, silent, keyboard-only and
// voice modes; what is not an option stays in the argument table. The context reads
// them once when it is made, so the mouse set-up can come before the start-up.
void ReadOptions(const std::vector<std::string>& args, Settings& st);

// Runs the start-up on the context's platform, with the options already read.
// Ends the program (exit 0) with the memory message or the usage screen.
void RunStartup(Context& ctx);

// The usage screen's lines that say the syntax and the options (code page 850),
// shared with the text that --help prints.
std::vector<std::string> UsageSyntaxLines();

// Clears the screen, writes the memory message with the given free bytes and
// ends the program with exit code 0.
[[noreturn]] void ShowMemoryMessage(Context& ctx, long freeBytes);

}  // namespace ombi
