/*
 * Draws coded blocks and single words on a scripted screen and reads back the cells, the
 * attributes and the elapsed time. The scene's context holds the dictionary, the colour role and
 * the animation switch, so words are encoded and drawn within the same scene. Word spacing and
 * line wrapping depend on the following words, and the time spent depends on the speed number and
 * on the keys in the script.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "shared/Context.h"
#include "shared/platform/Cp850.h"
#include "shared/platform/ScriptedPlatform.h"
#include "shared/screen/Menu.h"
#include "shared/screen/Windows.h"
#include "shared/text/Dictionary.h"
#include "shared/text/SplitText.h"
#include "shared/text/WriteWord.h"
#include "tests/support/Scenario.h"

namespace ombi {
namespace {

// Runs the body in a scene with a cleared work area. The platform is handed back so that a test
// can still question it after the scene has ended.
template <typename F>
std::unique_ptr<ScriptedPlatform> RunText(Script script, F body) {
  auto p = std::make_unique<ScriptedPlatform>(std::move(script));
  support::RunScene(*p, {}, [&](Context& ctx) {
    ClearWorkArea(ctx);
    body(ctx, *p);
  });
  return p;
}

// One sentence per string, coded into the context's dictionary.
TextBlock Block(Context& ctx, std::vector<std::string> sentences) {
  // Sentences and codes both count from 1, so each counter is raised before its slot is filled.
  TextBlock b;
  for (const auto& s : sentences) {
    CodedSentence& cs = b.sentences[++b.sentenceCount];
    for (WordCode c : EncodeLine(ctx.text.table.dictionary, Cp(s))) cs.codes[++cs.wordCount] = c;
  }
  return b;
}

// Work-area row (1-based) of the current screen, columns 2 to 79, trailing blanks cut.
std::string WorkRow(const ScriptedPlatform& p, int row) {
  // The work area starts at screen column 2 and row 3, so work row 1 is read from screen row 3.
  return support::TrimRight(p.Current().Text(2, row + 2, 78));
}

TEST(TextDisplay, FrenchTypographyFromTokens) {
  auto p = RunText(Script(), [](Context& ctx, ScriptedPlatform& sp) {
    ShowBlock(ctx, Block(ctx, {"Il dit : « oui » !", "l' arbre , peut - être ( oui ) ."}), 1, 1, 0);
    EXPECT_EQ(WorkRow(sp, 1), "Il dit : «oui» ! l'arbre, peut-être (oui).");
  });
  EXPECT_FALSE(p->ScriptUsedUp());
}

TEST(TextDisplay, ANoBreakSpaceIsShownAsABlank) {
  RunText(Script(), [](Context& ctx, ScriptedPlatform& sp) {
    ShowBlock(ctx, Block(ctx, {"« Bonjour ! » dit-il : oui ; non ?"}), 1, 1, 0);
    const std::string blanks = WorkRow(sp, 1);
    // Both versions are drawn at the same place; without clearing, leftovers of the first could
    // make the second look right.
    ClearWorkArea(ctx);
    ShowBlock(ctx, Block(ctx, {"«\u00A0Bonjour\u00A0! » dit-il\u00A0: oui\u00A0; non\u00A0?"}), 1,
              1, 0);
    EXPECT_EQ(WorkRow(sp, 1), blanks);
    EXPECT_EQ(blanks, "«Bonjour !» dit-il : oui ; non ?");
  });
}

TEST(TextDisplay, GroupsWrapPastColumn78) {
  RunText(Script(), [](Context& ctx, ScriptedPlatform& sp) {
    // "abc" written from column 76 ends in 78 and stays; from 77 it would end in 79.
    ShowBlock(ctx, Block(ctx, {"abc"}), 1, 76, 0);
    // Work column 76 is screen column 77.
    EXPECT_EQ(sp.Current().Text(77, 3, 3), "abc");
    ClearWorkArea(ctx);
    ShowBlock(ctx, Block(ctx, {"abc"}), 1, 77, 0);
    EXPECT_EQ(WorkRow(sp, 1), "");
    EXPECT_EQ(WorkRow(sp, 2), "abc");
    // A closing mark and the ! after it stay with their word: "oui» !" needs 6 columns.
    ClearWorkArea(ctx);
    // The x stands in column 70 and its blank in 71, so the six columns of the group run from 72
    // to 77 and fit.
    ShowBlock(ctx, Block(ctx, {"x oui » !"}), 1, 70, 0);
    EXPECT_EQ(WorkRow(sp, 1), std::string(69, ' ') + "x oui» !");
    EXPECT_EQ(WorkRow(sp, 2), "");
    ClearWorkArea(ctx);
    // Two columns further on, the group would run from 74 to 79, so it moves down as a whole and
    // the x stays alone.
    ShowBlock(ctx, Block(ctx, {"x oui » !"}), 1, 72, 0);
    EXPECT_EQ(WorkRow(sp, 1), std::string(71, ' ') + "x");
    EXPECT_EQ(WorkRow(sp, 2), "oui» !");
  });
}

TEST(TextDisplay, LineEndMarkStartsALineWithoutBlank) {
  RunText(Script(), [](Context& ctx, ScriptedPlatform& sp) {
    // The mark closes the first line, and the blank due between two sentences must not indent
    // "Oui".
    ShowBlock(ctx, Block(ctx, {"Il pleut . \x1f", "Oui ."}), 1, 1, 0);
    EXPECT_EQ(WorkRow(sp, 1), "Il pleut.");
    EXPECT_EQ(WorkRow(sp, 2), "Oui.");
  });
}

TEST(TextDisplay, BlanksBetweenHighlightedWordsStayNormal) {
  RunText(Script(), [](Context& ctx, ScriptedPlatform& sp) {
    SetColourRole(ctx, kRoleNormal);
    const uint8_t normal = ctx.Scr().Attr();
    SetColourRole(ctx, kRoleHighlight);
    const uint8_t high = ctx.Scr().Attr();
    ASSERT_NE(normal, high);
    ShowBlock(ctx, Block(ctx, {"le chat"}), 1, 1, 0);
    // Screen columns 2 and 3 hold "le", 4 the blank and 5 the start of "chat". The writer switches
    // colour for the blank and has to switch back, as the last two checks demand.
    const Snapshot s = sp.Current();
    EXPECT_EQ(s.Attr(2, 3), high);
    EXPECT_EQ(s.Attr(4, 3), normal);
    EXPECT_EQ(s.Attr(5, 3), high);
    EXPECT_EQ(ctx.screen.currentRole, kRoleHighlight);
    EXPECT_EQ(ctx.Scr().Attr(), high);
  });
}

TEST(TextDisplay, ShowRowsBlanksTheRestOfTheLastLine) {
  RunText(Script(), [](Context& ctx, ScriptedPlatform& sp) {
    // Fills the line first, so that cells ShowRows fails to blank would show up as x.
    WriteAt(ctx, 1, 1, std::string(78, 'x'));
    ShowRows(ctx, SplitSentences("le chat"), 1, 1, 0);
    EXPECT_EQ(sp.Current().Text(2, 3, 78), "le chat" + std::string(71, ' '));
  });
}

// At speed 2 a letter takes 50 ms. The pause comes once the group is complete: "chats" and its
// full stop count six letters, which gives 6 * 30 = 180 ms after the mark.
TEST(TextDisplay, GuidedSpeedPausesThirtyMsPerLetterAfterEachWord) {
  RunText(Script(), [](Context& ctx, ScriptedPlatform& sp) {
    const long t0 = sp.ElapsedMs();
    WriteWord(ctx, "chats", ".", "Le", 2);
    EXPECT_EQ(sp.ElapsedMs() - t0, 5 * 50);  // no pause between the word and its mark
    WriteWord(ctx, ".", "Le", " ", 2);
    EXPECT_EQ(sp.ElapsedMs() - t0, 6 * 50 + 180);
    const long t1 = sp.ElapsedMs();
    WriteWord(ctx, "abcdefghijklmnopqrst", "mot", " ", 2);
    // A long word with a blank after it is counted in full: 20 * 30 = 600 ms.
    EXPECT_EQ(sp.ElapsedMs() - t1, 20 * 50 + 600);
    // The counter is held at 15 when a new word begins.
    const long t2 = sp.ElapsedMs();
    // The comma counts as a new word, so the 20 letters are cut to 15 and the comma makes 16.
    WriteWord(ctx, "abcdefghijklmnopqrst", ",", "x", 2);
    WriteWord(ctx, ",", "x", " ", 2);
    EXPECT_EQ(sp.ElapsedMs() - t2, 21 * 50 + 16 * 30);
  });
}

TEST(TextDisplay, LetterSpeedsAndAnimationOff) {
  RunText(Script(), [](Context& ctx, ScriptedPlatform& sp) {
    // Milliseconds per letter, indexed by speed. The comma passed as the next word keeps the pause
    // after a word out of the measured time.
    const int perLetter[] = {0, 80, 50, 20, 1};
    for (int speed = 0; speed <= 4; ++speed) {
      const long t = sp.ElapsedMs();
      WriteWord(ctx, "abcd", ",", " ", speed);
      EXPECT_EQ(sp.ElapsedMs() - t, 4 * perLetter[speed]) << speed;
    }
    ctx.text.animationOn = false;
    const long t = sp.ElapsedMs();
    WriteWord(ctx, "abcd", " ", " ", 2);
    EXPECT_EQ(sp.ElapsedMs(), t);
  });
}

TEST(TextDisplay, EarlyKeyKeepsThePauseAndEscStopsTheAnimation) {
  // A key that comes in the middle of a letter's wait does not shorten it.
  RunText(Script().Wait(30).Type("a"), [](Context& ctx, ScriptedPlatform& sp) {
    // Speed 1 spends 80 ms on a letter, so three letters take 240 ms even though the key arrives
    // after 30.
    WriteWord(ctx, "abc", ",", " ", 1);
    EXPECT_NEAR(sp.ElapsedMs(), 240, 10);
    EXPECT_TRUE(ctx.text.animationOn);
    EXPECT_FALSE(sp.KeyWaiting());  // waiting keys are dropped after the word
  });
  RunText(Script().Wait(200).Key("Esc"), [](Context& ctx, ScriptedPlatform& sp) {
    // Esc comes during the third letter. The sentence must still appear whole, since the key ends
    // the waiting and not the writing.
    ShowBlock(ctx, Block(ctx, {"Le petit chat dort sur le tapis du salon ."}), 1, 1, 1);
    EXPECT_FALSE(ctx.text.animationOn);
    EXPECT_LT(sp.ElapsedMs(), 400);
    EXPECT_EQ(WorkRow(sp, 1), "Le petit chat dort sur le tapis du salon.");
    const long t = sp.ElapsedMs();
    ShowBlock(ctx, Block(ctx, {"encore"}), 2, 1, 1);  // the rest runs at speed 0
    EXPECT_EQ(sp.ElapsedMs(), t);
  });
}

}  // namespace
}  // namespace ombi
