#include "shared/platform/SpeechEscape.h"

#include "shared/platform/Cp850.h"

namespace ombi {
namespace {

constexpr char kBel = '\x07';

// The request of a whole sequence's body (after the prefix, before BEL);
// false for a body that asks for nothing known.
bool ParseBody(std::string_view body, SpeechRequest& r) {
  if (body == "hush") {
    r = {.hush = true, .pace = SpeechPace::Reading, .text = {}};
    return true;
  }
  if (body.size() < 6 || body.substr(0, 4) != "say;" || body[5] != ';') return false;
  if (body[4] != 'r' && body[4] != 'd') return false;
  r = {.pace = body[4] == 'd' ? SpeechPace::Dictation : SpeechPace::Reading,
       .text = std::string(body.substr(6))};
  return true;
}

}  // namespace

std::string SpeechSaySequence(std::string_view cp850, SpeechPace pace) {
  std::string s(kSpeechPrefix);
  s += "say;";
  s += pace == SpeechPace::Dictation ? 'd' : 'r';
  s += ';';
  std::string text(cp850.substr(0, kMaxSpeechBytes / 3 - 16));  // UTF-8 takes up to 3 bytes each
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 32 || c == 127) c = ' ';
  s += Cp850ToUtf8(text);
  s += kBel;
  return s;
}

std::string SpeechHushSequence() { return std::string(kSpeechPrefix) + "hush" + kBel; }

void SpeechEscapeFilter::Feed(std::string_view chunk, std::string& screen,
                              std::vector<SpeechRequest>& requests) {
  for (const char c : chunk) {
    if (skipping_) {
      skipping_ = c != kBel;  // the rest of an overlong sequence
      continue;
    }
    if (held_.size() < kSpeechPrefix.size()) {
      if (c == kSpeechPrefix[held_.size()]) {
        held_ += c;
        continue;
      }
      // Not ours after all: what was held goes to the screen, and the byte
      // may start a sequence again.
      screen += held_;
      held_.clear();
      if (c == kSpeechPrefix[0])
        held_ += c;
      else
        screen += c;
      continue;
    }
    if (c != kBel) {
      held_ += c;
      if (held_.size() > kMaxSpeechBytes) {
        held_.clear();
        skipping_ = true;
      }
      continue;
    }
    SpeechRequest r;
    if (ParseBody(std::string_view(held_).substr(kSpeechPrefix.size()), r))
      requests.push_back(std::move(r));
    held_.clear();
  }
}

}  // namespace ombi
