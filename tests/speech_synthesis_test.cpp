// The synthesiser on its own: French text in, a WAV file of its sound out;
// the cutting of a text into sentences, and the WAV form.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "shared/platform/Cp850.h"
#include "shared/speech/SpeechText.h"
#include "shared/speech/Synthesiser.h"
#include "shared/speech/WavFile.h"
#include "tests/support/TempDir.h"

namespace ombi {
namespace {

class Synthesis : public support::TempDirTest {
 protected:
  void SetUp() override {
    support::TempDirTest::SetUp();
    if (!SpeechBuilt()) GTEST_SKIP() << "built without espeak-ng";
    synth_ = Synthesiser::Open(Synthesiser::Output::Samples);
    ASSERT_NE(synth_, nullptr) << "espeak-ng or its French voice is missing";
  }

  // The sentence said into a WAV file by a process of its own (the
  // synthesiser carries its voice's tremor from one text to the next, which
  // moves the length by a few samples), and read back.
  static Sound ThroughWav(const std::string& utf8, const std::string& file) {
    const std::string command =
        std::string(OMBI_BINARY_DIR) + "/ombi_saywav " + file + " '" + utf8 + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    const auto sound = ReadWav(ReadBytes(file));
    EXPECT_TRUE(sound.has_value());
    return sound.value_or(Sound{});
  }

  std::unique_ptr<Synthesiser> synth_;
};

// The loudest sample and the share of samples that are not near silence.
double Loud(const Sound& s) {
  const long n = std::count_if(s.samples.begin(), s.samples.end(),
                               [](int16_t v) { return std::abs(v) > 500; });
  return s.samples.empty() ? 0 : static_cast<double>(n) / s.samples.size();
}

TEST_F(Synthesis, AFrenchSentenceGivesASoundThatGrowsWithTheText) {
  const Sound shortOne = ThroughWav("Le chat dort.", "court.wav");
  const Sound again = ThroughWav("Le chat dort.", "encore.wav");
  const Sound longOne =
      ThroughWav("Le chat dort. Le chien aboie très fort dans le jardin.", "long.wav");
  EXPECT_EQ(shortOne.sampleRate, synth_->SampleRate());
  EXPECT_EQ(WavBytes(shortOne), ReadBytes("court.wav"));
  EXPECT_GT(shortOne.sampleRate, 8000);
  // Not silent: a good part of it is heard, and loudly.
  EXPECT_GT(Loud(shortOne), 0.2);
  EXPECT_GT(*std::max_element(shortOne.samples.begin(), shortOne.samples.end()), 4000);
  // More than half a second, less than ten.
  EXPECT_GT(shortOne.samples.size(), shortOne.sampleRate / 2u);
  EXPECT_LT(shortOne.samples.size(), shortOne.sampleRate * 10u);
  EXPECT_EQ(again.samples.size(), shortOne.samples.size());
  EXPECT_GT(longOne.samples.size(), 2 * shortOne.samples.size());
}

TEST_F(Synthesis, ADictationIsSaidMoreSlowlyThanAReading) {
  const std::string text = Cp("Les élèves écrivent la dictée.");
  const size_t reading = synth_->Synthesise(text, SpeechPace::Reading).samples.size();
  const size_t dictation = synth_->Synthesise(text, SpeechPace::Dictation).samples.size();
  EXPECT_GT(dictation, reading * 5 / 4);
}

TEST_F(Synthesis, TheFirstSampleIsAnnouncedOnceAndNothingSayableGivesNoSound) {
  int first = 0;
  const Sound s = synth_->Synthesise(Cp("Bonjour."), SpeechPace::Reading, [&] { ++first; });
  EXPECT_EQ(first, 1);
  EXPECT_FALSE(s.samples.empty());
  EXPECT_TRUE(synth_->Synthesise(" . -- \x1f ", SpeechPace::Reading).samples.empty());
}

TEST(SpeechText, TheTextIsCutIntoSentences) {
  struct Case {
    const char* text;  // UTF-8, made code page 850
    std::vector<std::string> sentences;
  } cases[] = {
      {"Le chat dort. Il rêve !", {"Le chat dort.", "Il rêve !"}},
      {"  Où   vas-tu ?\x1f Je pars...  ", {"Où vas-tu ?", "Je pars..."}},
      {"Il a dit : \"Viens.\" Puis il part", {"Il a dit : \"Viens.\"", "Puis il part"}},
      {"M. Dupont 3.5 ans", {"M.", "Dupont 3.5 ans"}},
      {"\r\nLe titre\r\n", {"Le titre"}},
      {" . ! -- ", {}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(SpeechSentences(Cp(c.text)), c.sentences) << c.text;
}

TEST(SpeechText, TheMarkupEscapesTheTextAndEndsWithThePause) {
  EXPECT_EQ(SentenceMarkup("a<b & \"c\">", 500),
            "<speak>a&lt;b &amp; &quot;c&quot;&gt;<break time=\"500ms\"/></speak>");
  EXPECT_GT(PaceOf(SpeechPace::Reading).wordsPerMinute,
            PaceOf(SpeechPace::Dictation).wordsPerMinute);
  EXPECT_LT(PaceOf(SpeechPace::Reading).sentencePauseMs,
            PaceOf(SpeechPace::Dictation).sentencePauseMs);
}

TEST(WavFile, TheBytesAreAPcmFileAndReadBack) {
  const Sound s{.sampleRate = 22050, .samples = {0, 1, -1, 32767, -32768}};
  const std::string b = WavBytes(s);
  ASSERT_EQ(b.size(), 44u + 10);
  EXPECT_EQ(b.substr(0, 4), "RIFF");
  EXPECT_EQ(b.substr(4, 4), std::string("\x2e\x00\x00\x00", 4));   // 36 + 10
  EXPECT_EQ(b.substr(24, 4), std::string("\x22\x56\x00\x00", 4));  // 22050
  EXPECT_EQ(b.substr(44), std::string("\x00\x00\x01\x00\xff\xff\xff\x7f\x00\x80", 10));
  const auto back = ReadWav(b);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->sampleRate, 22050);
  EXPECT_EQ(back->samples, s.samples);
  EXPECT_FALSE(ReadWav(b.substr(0, 50)).has_value());  // data cut short
  EXPECT_FALSE(ReadWav("RIFF").has_value());
}

}  // namespace
}  // namespace ombi
