// The decoding exercises on a real terminal: the code symbols, many of them
// control codes of the character set, reach the pane as the PC's pictures.
#include <gtest/gtest.h>
#include <signal.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "shared/engine/CodedText.h"
#include "shared/platform/Cp850.h"
#include "shared/platform/Glyph.h"
#include "tests/support/LessonFiles.h"
#include "tests/support/Tmux.h"

namespace ombi {
namespace {

using support::Quote;
using support::Tmux;

// Line n (from 1) of a captured pane.
std::string PaneLine(const std::string& pane, int n) {
  std::istringstream in(pane);
  std::string line;
  for (int i = 0; i < n && std::getline(in, line); ++i) {
  }
  return line;
}

// The symbols of the set that the line shows, as code points.
std::set<char32_t> SymbolsShown(const std::string& line, CodeSymbolSet set) {
  std::set<char32_t> pictures, shown;
  for (char c : CodeSymbols(set)) pictures.insert(GlyphToUnicode(static_cast<uint8_t>(c)));
  for (size_t i = 0; i < line.size();) {
    const char32_t cp = DecodeUtf8(line, i);
    if (pictures.count(cp)) shown.insert(cp);
  }
  return shown;
}

TEST(DecodingTmux, TheSymbolsShowAsPicturesOnTheTerminal) {
  NEED_TMUX();
  Tmux tmux(181);
  // All 26 letters: the text shows every symbol of the code.
  support::WriteLessonLines(
      tmux.Dir() + "/CODE.OMD",
      {"Portez ce vieux whisky au juge blond qui fume.", "*", "&M", "1", "&O", "1", "&Z", "fin"});
  tmux.Line("cd " + Quote(tmux.Dir()) + " && exec " + Quote(std::string(OMBI_BINARY_DIR)) +
            "/ombi C");
  tmux.WaitFor("[ENTREE]");
  tmux.Keys("Enter");
  tmux.WaitFor("Eleve : ");
  tmux.Answer("ines");
  tmux.WaitFor("CODE");
  tmux.Keys("Enter");
  tmux.WaitFor("Commencer");
  tmux.Keys("c");

  const std::string words = tmux.WaitFor("MOTS DU TEXTE");
  const std::set<char32_t> inText = SymbolsShown(PaneLine(words, 3), CodeSymbolSet::Words);
  EXPECT_EQ(inText.size(), 26u) << PaneLine(words, 3);
  EXPECT_TRUE(inText.count(U'\u263A')) << PaneLine(words, 3);  // ☺, code 1
  EXPECT_TRUE(inText.count(U'\u00A7')) << PaneLine(words, 3);  // §, code 21

  // Escape, then "Continuer" to the decoding by letters and its key row.
  tmux.Keys("Escape");
  tmux.WaitFor("Continuer");
  tmux.Keys("c");
  tmux.WaitFor("DECRYPTAGE 2");  // the next exercise's title, then [ENTREE]
  tmux.Keys("Enter");
  const std::string letters = tmux.WaitFor("SOUS CHAQUE CODE");
  const std::string keyRow = PaneLine(letters, 20);
  EXPECT_EQ(SymbolsShown(keyRow, CodeSymbolSet::Letters).size(), 26u) << keyRow;
  EXPECT_NE(keyRow.find("\u2302"), std::string::npos) << keyRow;  // ⌂, code 127
  EXPECT_NE(keyRow.find("\u266B"), std::string::npos) << keyRow;  // ♫, code 14

  // The program ends as on a termination request, before its directory goes.
  ASSERT_GT(tmux.PanePid(), 0);
  ASSERT_EQ(kill(tmux.PanePid(), SIGTERM), 0);
  EXPECT_TRUE(tmux.WaitEnded());
}

}  // namespace
}  // namespace ombi
