#pragma once
// A text to be said, cut into what the synthesiser takes at a time: one
// sentence each, in UTF-8, with the pace's pause after it. No I/O.
#include <string>
#include <string_view>
#include <vector>

#include "shared/platform/Voice.h"

namespace ombi {

// Rate and pauses for young pupils.
struct PaceSettings {
  int wordsPerMinute;
  int wordGap;  // extra pause between words, in 10 ms
  int sentencePauseMs;
};

PaceSettings PaceOf(SpeechPace pace);

// The sentences of a text in code page 850, each ended after its closing
// ".", "!", "?" or "…" and the quotes that follow; control characters (the
// line ends among them) become blanks, runs of blanks one blank, and a piece
// without a letter or a digit is dropped.
std::vector<std::string> SpeechSentences(std::string_view cp850);

// A sentence (UTF-8) as the synthesiser's markup: its text escaped, then a
// pause of the given length.
std::string SentenceMarkup(std::string_view utf8, int pauseMs);

}  // namespace ombi
