/*
 * Builds the ordered list of events that ScriptedPlatform later plays back. Each builder call
 * appends to events_ and returns the script itself, so calls chain and their order is the order of
 * delivery. Text and named keys both end in Bytes() as PC bytes, and Parse() turns words into the
 * same builder calls. Nothing is timed here: waits are only recorded, and the platform's virtual
 * clock applies them.
 */
#include "shared/platform/Script.h"

#include <sstream>
#include <stdexcept>

#include "shared/platform/Cp850.h"
#include "shared/platform/KeyCodes.h"
#include "shared/platform/TypedChars.h"

namespace ombi {

Script& Script::Type(std::string_view utf8) {
  std::string bytes;
  size_t i = 0;
  while (i < utf8.size()) {
    const int b = TypedCharToCp850(DecodeUtf8(utf8, i));
    // A character with no code page 850 byte is dropped, and the rest of the text is still typed.
    if (b < 0) continue;
    if (b == '\n') {
      bytes += '\r';
      continue;
    }
    bytes += static_cast<char>(b);
  }
  return Bytes(bytes);
}

Script& Script::Key(std::string_view name) {
  const auto k = KeyByName(name);
  // Parse() sends every word it does not recognise here, so a misspelt action also ends in this
  // exception.
  if (!k) throw std::invalid_argument("unknown key name: " + std::string(name));
  return Bytes(PcBytesOf(k->key), k->shift);
}

Script& Script::Bytes(std::string_view pcBytes, uint8_t shift) {
  ScriptEvent e;
  e.kind = ScriptEvent::Kind::Keys;
  e.bytes = std::string(pcBytes);
  e.shift = shift;
  events_.push_back(e);
  return *this;
}

// Waits in a row add up on the platform: 200 then 300 hold the next input back 500 ms.
Script& Script::Wait(int ms) {
  ScriptEvent e;
  e.kind = ScriptEvent::Kind::Wait;
  e.ms = ms;
  events_.push_back(e);
  return *this;
}

Script& Script::Press(int col, int row, int button) {
  ScriptEvent e;
  e.kind = ScriptEvent::Kind::MouseDown;
  e.col = col;
  e.row = row;
  e.button = button;
  events_.push_back(e);
  return *this;
}

Script& Script::Move(int col, int row) {
  ScriptEvent e;
  e.kind = ScriptEvent::Kind::MouseMove;
  e.col = col;
  e.row = row;
  events_.push_back(e);
  return *this;
}

// Carries no position: the platform keeps the column and row of the last press or move.
Script& Script::Release() {
  ScriptEvent e;
  e.kind = ScriptEvent::Kind::MouseUp;
  events_.push_back(e);
  return *this;
}

Script& Script::Click(int col, int row, int button) { return Press(col, row, button).Release(); }

Script& Script::Snap(std::string label) {
  ScriptEvent e;
  e.kind = ScriptEvent::Kind::Snapshot;
  e.label = std::move(label);
  events_.push_back(e);
  return *this;
}

Script& Script::Hangup() {
  ScriptEvent e;
  e.kind = ScriptEvent::Kind::Hangup;
  events_.push_back(e);
  return *this;
}

Script& Script::Hidden(int ms) {
  ScriptEvent e;
  e.kind = ScriptEvent::Kind::Hidden;
  e.ms = ms;
  events_.push_back(e);
  return *this;
}

namespace {

std::pair<int, int> CellArg(const std::string& arg, const std::string& word) {
  const auto comma = arg.find(',');
  if (comma == std::string::npos) throw std::invalid_argument("expected COL,ROW in " + word);
  return {std::stoi(arg.substr(0, comma)), std::stoi(arg.substr(comma + 1))};
}

}  // namespace

Script Script::Parse(std::string_view words) {
  Script s;
  std::istringstream in{std::string(words)};
  std::string w;
  while (in >> w) {
    // Only the first colon splits, so "type:a:b" types "a:b"; without a colon, head is the whole
    // word.
    const auto colon = w.find(':');
    const std::string head = w.substr(0, colon);
    const std::string arg = colon == std::string::npos ? "" : w.substr(colon + 1);
    if (head == "type") {
      std::string text;
      for (size_t i = 0; i < arg.size(); ++i) {
        // Blanks separate words, hence the escape: "a\sb" becomes "a b", while a backslash before
        // another character stays as it is.
        if (arg[i] == '\\' && i + 1 < arg.size() && arg[i + 1] == 's') {
          text += ' ';
          ++i;
        } else {
          text += arg[i];
        }
      }
      s.Type(text);
    } else if (head == "wait") {
      s.Wait(std::stoi(arg));
    } else if (head == "click") {
      auto [c, r] = CellArg(arg, w);
      s.Click(c, r);
    } else if (head == "press") {
      auto [c, r] = CellArg(arg, w);
      s.Press(c, r);
    } else if (head == "move") {
      auto [c, r] = CellArg(arg, w);
      s.Move(c, r);
    } else if (head == "release") {
      s.Release();
    } else if (head == "snap") {
      s.Snap(arg);
    } else if (head == "hangup") {
      s.Hangup();
    } else if (head == "hidden") {
      s.Hidden(std::stoi(arg));
    } else {
      s.Key(w);
    }
  }
  return s;
}

}  // namespace ombi
