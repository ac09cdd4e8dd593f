#pragma once
// Turns the bytes a terminal sends into the PC's key bytes and mouse reports.
// It does no I/O: the caller feeds it bytes as they arrive and tells it when
// the short wait after an incomplete sequence has run out, so a lone Esc can
// be told from the start of an escape sequence.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ombi {

// How long an incomplete sequence (a lone Esc above all) may wait for the rest.
constexpr int kEscapeWaitMs = 25;

struct DecodedInput {
  enum class Kind { Key, Mouse };
  Kind kind = Kind::Key;
  // Key: one byte, or 0 then the scan code for an extended key.
  std::string bytes;
  uint8_t shift = 0;  // kLeftShift, kCtrl, kAlt bits held with the key
  // Mouse: the button state after the report (bit 0 left, bit 1 right,
  // bit 2 middle) and the terminal cell of the pointer, 1-based.
  int buttons = 0;
  int col = 1, row = 1;
  bool operator==(const DecodedInput&) const = default;
};

class KeyDecoder {
 public:
  // Decodes as much as the bytes allow; an incomplete tail is kept for later.
  std::vector<DecodedInput> Feed(std::string_view bytes);
  // The wait for the rest of a sequence ran out: a lone Esc becomes the Esc
  // key, anything else incomplete is dropped.
  std::vector<DecodedInput> TimeOut();
  // True while bytes are held back waiting for the rest of a sequence.
  bool Incomplete() const { return !pending_.empty(); }

 private:
  enum class Step { Done, NeedMore };
  // Decodes one unit at the start of pending_; consumes it when Done.
  Step DecodeOne(std::vector<DecodedInput>& out);
  Step DecodeEscape(std::vector<DecodedInput>& out);
  Step DecodeCsi(std::vector<DecodedInput>& out);
  Step DecodeSs3(std::vector<DecodedInput>& out);
  Step DecodeUtf8(std::vector<DecodedInput>& out);
  void CsiKey(std::string_view params, char final, std::vector<DecodedInput>& out);
  void SgrMouse(std::string_view params, char final, std::vector<DecodedInput>& out);
  void MouseButton(int code, bool release, int col, int row, std::vector<DecodedInput>& out);
  void Consume(size_t n) { pending_.erase(0, n); }

  std::string pending_;
  bool skipping_ = false;  // inside an over-long sequence
  int buttons_ = 0;
};

}  // namespace ombi
