#pragma once
// The page's text messages to the server. Keys and mouse reports come as
// binary messages, passed to the program as a terminal would pass them; a
// text message is a command of the page: "resize COLS ROWS", or "audio" (the
// page has no French voice and plays the server's sound, SpeechMessages.h).
#include <string_view>

namespace ombi::web {

struct ControlMessage {
  enum class Kind { Unknown, Resize, Audio };
  Kind kind = Kind::Unknown;
  int cols = 0, rows = 0;
};

inline constexpr int kMaxTerminalCols = 500, kMaxTerminalRows = 200;

ControlMessage ParseControlMessage(std::string_view text);

}  // namespace ombi::web
