#include "web/ControlMessage.h"

#include <charconv>

namespace ombi::web {

namespace {

// A decimal number from 1 to high at the start of text, followed by end or
// one blank; text is moved past it.
bool TakeNumber(std::string_view& text, int high, int& value, bool last) {
  const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || p == text.data() || value < 1 || value > high) return false;
  text.remove_prefix(static_cast<size_t>(p - text.data()));
  if (last) return text.empty();
  if (text.empty() || text.front() != ' ') return false;
  text.remove_prefix(1);
  return true;
}

}  // namespace

ControlMessage ParseControlMessage(std::string_view text) {
  ControlMessage m;
  if (text == "audio") {
    m.kind = ControlMessage::Kind::Audio;
    return m;
  }
  constexpr std::string_view kResize = "resize ";
  if (text.substr(0, kResize.size()) != kResize) return m;
  text.remove_prefix(kResize.size());
  int cols = 0, rows = 0;
  if (!TakeNumber(text, kMaxTerminalCols, cols, false)) return m;
  if (!TakeNumber(text, kMaxTerminalRows, rows, true)) return m;
  m.kind = ControlMessage::Kind::Resize;
  m.cols = cols;
  m.rows = rows;
  return m;
}

}  // namespace ombi::web
