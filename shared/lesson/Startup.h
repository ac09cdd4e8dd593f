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
  std::vector<std::string> argTable;  // upper-cased; emptied once acted on
  DisplayMode mode = DisplayMode::Colour;
  std::array<int, 7> colours{1, 3, 7, 7, 3, 15, 20};  // c0 .. c6
  bool silentMode = false;
  bool keyboardOnly = false;  // option C
  int blockCapacity = 0;
  long freeBytes = 0;  // free memory left once the working areas are reserved
  LessonFileSettings lessonFile;
};

// The colour values c0 to c6 of a display mode.
std::array<int, 7> ColourValues(DisplayMode mode);

constexpr int kMaxArguments = 10;
constexpr int kMaxBlockCapacity = 10;
constexpr long kMinFreeMemory = 102431;

// Runs the start-up on the context's platform. Ends the program (exit 0) with
// the memory message or the usage screen.
void RunStartup(Context& ctx);

// Clears the screen, writes the memory message with the given free bytes and
// ends the program with exit code 0.
[[noreturn]] void ShowMemoryMessage(Context& ctx, long freeBytes);

}  // namespace ombi
