/*
 * Builds the text messages that carry speech to the page, either as words or as a Base64 WAV, and
 * reads from the upgrade target whether the page wants a voice.
 */
#include "web/SpeechMessages.h"

namespace ombi::web {

std::string SpeechMessage(const SpeechRequest& r) {
  if (r.hush) return "hush";
  return std::string("say ") + (r.pace == SpeechPace::Dictation ? 'd' : 'r') + ' ' + r.text;
}

std::string AudioMessage(const Sound& sound) { return "audio " + Base64(WavBytes(sound)); }

bool VoiceAsked(std::string_view target) {
  const size_t q = target.find('?');
  if (q == std::string_view::npos) return false;
  std::string_view query = target.substr(q + 1);
  query = query.substr(0, query.find('#'));
  while (!query.empty()) {
    const size_t amp = query.find('&');
    // The whole parameter must match: "/ws?a=2&voix=1" does, "voix=10" does not.
    if (query.substr(0, amp) == "voix=1") return true;
    if (amp == std::string_view::npos) break;
    query.remove_prefix(amp + 1);
  }
  return false;
}

std::string Base64(std::string_view bytes) {
  static constexpr char kDigits[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const size_t n = std::min<size_t>(3, bytes.size() - i);
    uint32_t v = 0;
    for (size_t k = 0; k < 3; ++k) v = v << 8 | (k < n ? static_cast<uint8_t>(bytes[i + k]) : 0);
    // A group of n bytes gives n + 1 digits, then padding: the single byte "M" (0x4D) becomes
    // 0x4D0000, digits 19 and 16, so "TQ==".
    for (size_t k = 0; k < 4; ++k) out += k <= n ? kDigits[(v >> (18 - 6 * k)) & 63] : '=';
  }
  return out;
}

}  // namespace ombi::web
