#pragma once
// A script of user actions for the headless platform, a few words per action:
//   Script().Type("marie").Key("Enter").Snap().Click(65, 23).Wait(500)
// or the same as words: Script::Parse("type:marie Enter snap click:65,23 wait:500").
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ombi {

struct ScriptEvent {
  enum class Kind { Keys, Wait, MouseDown, MouseUp, MouseMove, Snapshot, Hangup, Hidden };
  Kind kind = Kind::Keys;
  std::string bytes;  // Keys: the PC bytes delivered one key at a time
  uint8_t shift = 0;  // Keys: the shift state that comes with them
  int ms = 0;         // Wait, Hidden
  int col = 0, row = 0, button = 1;
  std::string label;  // Snapshot
};

class Script {
 public:
  Script& Type(std::string_view utf8);  // text as typed on a modern keyboard
  Script& Key(std::string_view name);   // a named key: "Enter", "F1", "Alt-E"...
  Script& Bytes(std::string_view pcBytes, uint8_t shift = 0);  // raw PC bytes
  Script& Wait(int ms);
  Script& Click(int col, int row, int button = 1);  // press then release
  Script& Press(int col, int row, int button = 1);
  Script& Move(int col, int row);
  Script& Release();
  Script& Snap(std::string label = "");
  Script& Hangup();  // the terminal closes (SIGHUP)
  // The screen cannot be seen for ms (a terminal too small): the time passes,
  // the program stands still meanwhile and the stopwatch leaves it out.
  Script& Hidden(int ms);

  // Words separated by blanks: a key name, "type:TEXT" (use \s for a blank),
  // "wait:MS", "click:COL,ROW", "press:COL,ROW", "move:COL,ROW", "release",
  // "snap" or "snap:LABEL", "hangup", "hidden:MS".
  static Script Parse(std::string_view words);

  const std::vector<ScriptEvent>& Events() const { return events_; }

 private:
  std::vector<ScriptEvent> events_;
};

}  // namespace ombi
