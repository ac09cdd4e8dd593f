// The escape sequence of speech under ombiweb: the program's side writes it,
// ombiweb's filter takes it out of the stream, whatever the chunks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/platform/Cp850.h"
#include "shared/platform/SpeechEscape.h"

namespace ombi {
namespace {

// Requests are compared whole, so the filter has to give a hush with this pace and an empty text
// too.
const SpeechRequest kHush{.hush = true, .pace = SpeechPace::Reading, .text = {}};

// The text is UTF-8, as the filter returns it, while SpeechSaySequence takes code page 850: Cp("Un
// été.") goes in and plain "Un été." is expected back.
SpeechRequest Say(const std::string& utf8, SpeechPace pace = SpeechPace::Reading) {
  return {.hush = false, .pace = pace, .text = utf8};
}

TEST(SpeechEscape, TheSequencesAreWrittenInUtf8WithoutControls) {
  // CR and LF each turn into a blank, which leaves two before "chaud".
  EXPECT_EQ(SpeechSaySequence(Cp("Un été\r\nchaud."), SpeechPace::Dictation),
            "\x1b]7707;say;d;Un été  chaud.\x07");
  EXPECT_EQ(SpeechSaySequence("Oui", SpeechPace::Reading), "\x1b]7707;say;r;Oui\x07");
  EXPECT_EQ(SpeechHushSequence(), "\x1b]7707;hush\x07");
  // 0x82 is é, two bytes in UTF-8, so uncut this text alone would take 10000 bytes. The limit
  // covers the whole sequence, prefix and closing BEL included.
  EXPECT_LE(SpeechSaySequence(std::string(5000, '\x82'), SpeechPace::Reading).size(),
            kMaxSpeechBytes);
}

struct FilterCase {
  const char* name;
  std::string stream;
  std::string screen;
  std::vector<SpeechRequest> requests;
};

TEST(SpeechEscape, TheFilterTakesTheRequestsOutInEveryCut) {
  const std::string say = SpeechSaySequence(Cp("Le chat dort."), SpeechPace::Reading);
  const std::string slow = SpeechSaySequence("Lentement", SpeechPace::Dictation);
  const std::string over = std::string(kSpeechPrefix) + "say;r;" + std::string(5000, 'a') + "\x07";
  // In the broken prefix the x after 770 rules out a request, so those bytes belong to the screen.
  // So does the ESC after them, as the next ESC starts the real request.
  const FilterCase cases[] = {
      {"plain screen bytes",
       "\x1b[1;1HBonjour\x1b]0;titre\x07",
       "\x1b[1;1HBonjour\x1b]0;titre\x07",
       {}},
      {"one request among them", "ab" + say + "\x1b[2J", "ab\x1b[2J", {Say("Le chat dort.")}},
      {"two and a hush",
       slow + "x" + SpeechHushSequence() + say,
       "x",
       {Say("Lentement", SpeechPace::Dictation), kHush, Say("Le chat dort.")}},
      {"a prefix broken off", "\x1b]770x\x1b\x1b]7707;say;r;ok\x07", "\x1b]770x\x1b", {Say("ok")}},
      {"an unknown request is dropped", "a\x1b]7707;sing;la\x07z", "az", {}},
      {"an overlong one is dropped whole", "a" + over + "z", "az", {}},
  };
  for (const FilterCase& c : cases) {
    // Whole, then cut in two at every place.
    for (size_t cut = 0; cut <= c.stream.size(); ++cut) {
      // A new filter for each cut, as it carries an unfinished sequence from one Feed to the next.
      SpeechEscapeFilter f;
      std::string screen;
      std::vector<SpeechRequest> requests;
      f.Feed(std::string_view(c.stream).substr(0, cut), screen, requests);
      f.Feed(std::string_view(c.stream).substr(cut), screen, requests);
      EXPECT_EQ(screen, c.screen) << c.name << " cut at " << cut;
      EXPECT_EQ(requests, c.requests) << c.name << " cut at " << cut;
      // The overlong stream has over 5000 cuts: stopping at the first wrong one keeps the failure
      // readable.
      if (screen != c.screen || requests != c.requests) break;
    }
  }
}

TEST(SpeechEscape, ByteByByteTheFilterGivesTheSame) {
  const std::string stream =
      "x" + SpeechSaySequence(Cp("Un été."), SpeechPace::Reading) + "\x1b[0m";
  SpeechEscapeFilter f;
  std::string screen;
  std::vector<SpeechRequest> requests;
  // Even the two bytes of an é come in separate calls here.
  for (const char c : stream) f.Feed(std::string_view(&c, 1), screen, requests);
  EXPECT_EQ(screen, "x\x1b[0m");
  EXPECT_EQ(requests, std::vector<SpeechRequest>{Say("Un été.")});
}

}  // namespace
}  // namespace ombi
