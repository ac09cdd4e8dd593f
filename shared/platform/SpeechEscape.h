#pragma once
// The private escape sequence in which a program under ombiweb asks the page
// to speak, and the filter by which ombiweb takes it out of the stream.
//   say:  ESC ] 7707 ; say ; P ; TEXT BEL   (P "r" reading, "d" dictation;
//                                           TEXT in UTF-8, no control character)
//   hush: ESC ] 7707 ; hush BEL
// No I/O. The filter keeps every other byte in order, whatever the chunks the
// stream arrives in; a sequence of the prefix that grows beyond kMaxSpeechBytes
// without its BEL is dropped whole, so that a stray prefix cannot hold the
// screen's bytes back for ever.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "shared/platform/Voice.h"

namespace ombi {

inline constexpr std::string_view kSpeechPrefix = "\x1b]7707;";
inline constexpr size_t kMaxSpeechBytes = 4096;
// Set to "1" in a program's environment by ombiweb when its page speaks.
inline constexpr const char* kPageSpeechVariable = "OMBI_PAGE_SPEECH";

// The sequence that asks for a text (code page 850) to be said; control
// characters become blanks.
std::string SpeechSaySequence(std::string_view cp850, SpeechPace pace);
std::string SpeechHushSequence();

struct SpeechRequest {
  bool hush = false;  // stop what is being said; text empty
  SpeechPace pace = SpeechPace::Reading;
  std::string text;  // UTF-8
  bool operator==(const SpeechRequest&) const = default;
};

class SpeechEscapeFilter {
 public:
  // Takes the next chunk of the stream; appends the bytes meant for the
  // screen to screen and the requests found to requests.
  void Feed(std::string_view chunk, std::string& screen, std::vector<SpeechRequest>& requests);

 private:
  std::string held_;       // the start of a sequence, or of what may be one
  bool skipping_ = false;  // an overlong sequence is being dropped up to its BEL
};

}  // namespace ombi
