// Time of one pass of the text engine over a 400-line lesson text: every line
// encoded into the dictionary and its blocks, then every block laid out from
// tokens (BlockToText, and ShowBlock at speed 0 on the headless screen).
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "shared/Context.h"
#include "shared/platform/Cp850.h"
#include "shared/platform/ScriptedPlatform.h"
#include "shared/screen/Windows.h"
#include "shared/text/CharClasses.h"
#include "shared/text/Dictionary.h"
#include "shared/text/TextStrings.h"
#include "shared/text/WriteWord.h"

namespace {

using namespace ombi;

constexpr int kLines = 400;
constexpr int kLinesPerBlock = kLines / kBlocksMax;

// Lines of up to 78 characters made from a French vocabulary with marks and elisions.
std::vector<std::string> LessonLines() {
  const char* words[] = {"le",    "chat", "dort",    "sur",    "l'",     "arbre",   "et",
                         "qu'",   "il",   "pleut",   "«",      "oui",    "»",       "!",
                         "peut",  "-",    "être",    ",",      "demain", "école",   "été",
                         "c'",    "est",  "la",      "maison", "?",      "jusqu'à", "(",
                         "voilà", ")",    "quelqu'", "un",     "grand",  "jardin",  "."};
  const int n = sizeof(words) / sizeof(words[0]);
  std::vector<std::string> lines;
  unsigned seed = 7;
  for (int i = 0; i < kLines; ++i) {
    std::string line;
    for (;;) {
      seed = seed * 1103515245u + 12345u;
      const std::string w = Cp(words[(seed >> 16) % n]);
      if (line.size() + w.size() + 1 > 76) break;
      line += w + " ";
    }
    if (i % 3 == 2) line += "\x1f";  // a line-end mark now and then
    lines.push_back(line);
  }
  return lines;
}

// Encodes the lines into the word table as the text builder does: a new
// sentence after each sentence mark, the twentieth taking the rest.
void EncodeAll(WordTable& t, const std::vector<std::string>& lines) {
  ResetDictionary(t.dictionary);
  t.blockCount = kBlocksMax;
  for (int b = 1; b <= kBlocksMax; ++b) {
    TextBlock& block = t.blocks[b];
    block.sentenceCount = 1;
    block.sentences[1].wordCount = 0;
    bool pending = false;
    for (int l = (b - 1) * kLinesPerBlock; l < b * kLinesPerBlock; ++l) {
      for (WordCode c : EncodeLine(t.dictionary, lines[l])) {
        if (pending && block.sentenceCount < kBlockSentences) {
          block.sentences[++block.sentenceCount].wordCount = 0;
          pending = false;
        }
        CodedSentence& s = block.sentences[block.sentenceCount];
        if (s.wordCount < kSentenceWords) ++s.wordCount;
        s.codes[s.wordCount] = c;
        const std::string& w = t.dictionary.Word(c);
        if (!w.empty() && SentenceEnd.Has(w[0])) pending = true;
      }
    }
  }
}

}  // namespace

int main() {
  const std::vector<std::string> lines = LessonLines();
  ScriptedPlatform platform{Script()};
  platform.Run([&](Platform& pl) {
    Context ctx(pl);
    WordTable& t = ctx.text.table;
    constexpr int kPasses = 2000;
    using Clock = std::chrono::steady_clock;
    double encodeUs = 0, textUs = 0, showUs = 0;
    size_t check = 0;
    for (int pass = 0; pass < kPasses; ++pass) {
      const auto t0 = Clock::now();
      EncodeAll(t, lines);
      const auto t1 = Clock::now();
      for (int b = 1; b <= t.blockCount; ++b)
        check += BlockToText(t.blocks[b], t.dictionary).size();
      const auto t2 = Clock::now();
      for (int b = 1; b <= t.blockCount; ++b) {
        ClearWorkArea(ctx);
        ShowBlock(ctx, t.blocks[b], 1, 1, 0);
      }
      const auto t3 = Clock::now();
      pl.WaitInput(0);  // the headless platform wants a wait now and then
      encodeUs += std::chrono::duration<double, std::micro>(t1 - t0).count();
      textUs += std::chrono::duration<double, std::micro>(t2 - t1).count();
      showUs += std::chrono::duration<double, std::micro>(t3 - t2).count();
    }
    std::printf("text engine, %d lines, %d distinct tokens, %d blocks (check %zu)\n", kLines,
                t.dictionary.count, t.blockCount, check / kPasses);
    std::printf("  encode lines     %8.1f us per pass\n", encodeUs / kPasses);
    std::printf("  BlockToText      %8.1f us per pass\n", textUs / kPasses);
    std::printf("  ShowBlock speed0 %8.1f us per pass\n", showUs / kPasses);
    std::printf("  total            %8.1f us per pass (limit 1000)\n",
                (encodeUs + textUs + showUs) / kPasses);
    return 0;
  });
  if (platform.ExitCode() != 0) {
    std::printf("run ended early: %s\n", platform.Report().c_str());
    return 1;
  }
  return 0;
}
