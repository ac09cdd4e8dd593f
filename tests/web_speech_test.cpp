// Speech through the real server: a program started with the voice asks
// for it with its escape sequence, which ombiweb takes out of the screen's
// bytes and sends to the page as words, or as sounds when the page asks.
#include <gtest/gtest.h>

#include "shared/speech/Synthesiser.h"
#include "tests/support/WebServerTest.h"
#include "web/SpeechMessages.h"

namespace ombi::webtest {
namespace {

// Shared steps for the speech tests: one walks a student from the welcome screen into the reading,
// the other counts the page's words by how they begin. The test adds its lesson and starts the
// server first, because the walk connects to port() and looks for STATION.
class WebSpeech : public WebServerTest {
 protected:
  // Into STATION's reading, whose first sentences are asked to be said.
  void StartReading(WsClient& ws, const std::string& target) {
    // Each key waits for the text that asks for it, so none is typed ahead of its screen. A failed
    // ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(ws.Connect(port(), target));
    ASSERT_TRUE(ws.WaitForText("[ENTREE]")) << ws.Screen().All();
    ws.SendKeys("\r");
    ASSERT_TRUE(ws.WaitForText("Eleve : ")) << ws.Screen().All();
    ws.SendKeys("lou\r");
    ASSERT_TRUE(ws.WaitForText("STATION")) << ws.Screen().All();
    ws.SendKeys("\r");
    ASSERT_TRUE(ws.WaitForText("Commencer")) << ws.Screen().All();
    ws.SendKeys("c");
    ASSERT_TRUE(ws.WaitForText("1 · LECTURE")) << ws.Screen().All();
  }

  static int Count(const std::vector<std::string>& words, const std::string& start) {
    int n = 0;
    // With 0 as its position, rfind can match only at the beginning, so this is a prefix test
    // whose result adds 0 or 1.
    for (const std::string& w : words) n += w.rfind(start, 0) == 0;
    return n;
  }
};

TEST_F(WebSpeech, TheSequenceNeverReachesThePageAndItsTextDoes) {
  AddLesson("STATION");
  Start();
  WsClient ws;
  StartReading(ws, "/ws?voix=1");
  // Waiting for two also ensures that Words()[0] exists below.
  ASSERT_TRUE(ws.WaitFor([&] { return Count(ws.Words(), "say r ") >= 2; })) << ws.Screen().All();
  EXPECT_EQ(ws.Words()[0].substr(0, 6), "say r ");
  EXPECT_EQ(ws.Output().find("7707"), std::string::npos);
  EXPECT_EQ(ws.Output().find("say;"), std::string::npos);
  EXPECT_FALSE(ws.Screen().Shows("7707")) << ws.Screen().All();
}

TEST_F(WebSpeech, WithoutTheVoiceNothingIsSaid) {
  AddLesson("STATION");
  Start();
  WsClient ws;
  StartReading(ws, "/ws");
  // The condition never holds, so the wait runs to its limit and leaves time for a late word to
  // arrive.
  ws.WaitFor([] { return false; }, 1500);
  EXPECT_EQ(Count(ws.Words(), "say "), 0);
  EXPECT_EQ(ws.Output().find("7707"), std::string::npos);
}

TEST_F(WebSpeech, APageWithoutAFrenchVoiceGetsTheServersSound) {
  if (!SpeechBuilt()) GTEST_SKIP() << "built without espeak-ng";
  AddLesson("STATION");
  Start();
  WsClient ws;
  ASSERT_TRUE(ws.Connect(port(), "/ws?voix=1"));
  // Sounds are asked for before the first key, hence before any reading. StartReading has no place
  // for this message, so its steps are written out here.
  ws.SendText("audio");
  ASSERT_TRUE(ws.WaitForText("[ENTREE]")) << ws.Screen().All();
  ws.SendKeys("\r");
  ASSERT_TRUE(ws.WaitForText("Eleve : ")) << ws.Screen().All();
  ws.SendKeys("lou\r");
  ASSERT_TRUE(ws.WaitForText("STATION")) << ws.Screen().All();
  ws.SendKeys("\r");
  ASSERT_TRUE(ws.WaitForText("Commencer")) << ws.Screen().All();
  ws.SendKeys("c");
  ASSERT_TRUE(ws.WaitFor([&] { return Count(ws.Words(), "audio ") >= 1; })) << ws.Screen().All();
  EXPECT_EQ(Count(ws.Words(), "say "), 0);
  // A WAV file, in base64: "RIFF" is "UklGR".
  for (const std::string& w : ws.Words()) {
    // "audio " is six characters, so the data begins at 6. "RIF" fills "UklG", and the top six
    // bits of the last "F" (010001, 17) give the "R".
    if (w.rfind("audio ", 0) == 0) {
      EXPECT_EQ(w.substr(6, 5), "UklGR");
    }
  }
}

TEST(WebSpeechMessages, WordsAndTheTargetsVoice) {
  EXPECT_EQ(web::SpeechMessage({.hush = false, .pace = SpeechPace::Dictation, .text = "Un été."}),
            "say d Un été.");
  EXPECT_EQ(web::SpeechMessage({.hush = true, .pace = SpeechPace::Reading, .text = {}}), "hush");
  EXPECT_TRUE(web::VoiceAsked("/ws?voix=1"));
  EXPECT_TRUE(web::VoiceAsked("/teacher/ws/ombiedit?x=2&voix=1"));
  EXPECT_FALSE(web::VoiceAsked("/ws"));
  // The value must be exactly 1, and what follows "#" is not part of the query.
  EXPECT_FALSE(web::VoiceAsked("/ws?voix=10"));
  EXPECT_FALSE(web::VoiceAsked("/ws#voix=1"));
  EXPECT_EQ(web::Base64("Man"), "TWFu");
  // Two bytes leave one "=" of padding, a single byte leaves two.
  EXPECT_EQ(web::Base64("Ma"), "TWE=");
  EXPECT_EQ(web::Base64("M"), "TQ==");
  EXPECT_EQ(web::Base64(""), "");
}

}  // namespace
}  // namespace ombi::webtest
