#include <gtest/gtest.h>

#include <functional>

#include "editor/EditorProgram.h"
#include "shared/platform/ScriptedPlatform.h"
#include "student/StudentProgram.h"
#include "tests/support/TempDir.h"
#include "viewer/ViewerProgram.h"

namespace ombi {
namespace {

struct TitleCase {
  const char* name;
  std::function<int(Platform&)> program;
  int frameTop;
  int titleRow;
  const char* subtitle;  // on row titleRow + 2, from column 36
  const char* next;      // what the program asks after the title; nullptr: it ends
};

// After the title the program either ends or waits at its next prompt.
void ExpectPastTitle(const ScriptedPlatform& p, const TitleCase& c) {
  if (!c.next) {
    EXPECT_TRUE(p.Exited());
    EXPECT_EQ(p.ExitCode(), 0);
    return;
  }
  EXPECT_TRUE(p.ScriptUsedUp());
  EXPECT_TRUE(p.Current().Contains(c.next));
}

const TitleCase kTitles[] = {
    {"ombi", RunStudentProgram, 8, 10, nullptr, "Eleve : "},
    // In a directory without lessons the editor asks for a new one.
    {"ombiedit", RunEditorProgram, 6, 8, "éditeur", "Titre du nouveau texte : "},
    {"ombitut", RunViewerProgram, 6, 8, " tuteur", nullptr},
};

// Each run in a fresh directory, so that what a program does after its title
// does not depend on the files around.
class TitleScreens : public support::TempDirTest {};

TEST_F(TitleScreens, EachProgramShowsItsTitleAndWaitsForEnter) {
  for (const auto& c : kTitles) {
    SCOPED_TRACE(c.name);
    ScriptedPlatform p(Script().Snap("title").Key("Enter"));
    p.Run(c.program);
    ExpectPastTitle(p, c);
    ASSERT_EQ(p.Snapshots().size(), 1u);
    const Snapshot& s = p.Snapshots()[0];
    EXPECT_EQ(s.Text(1, 2, 2), "┌─");
    EXPECT_EQ(s.Text(30, c.frameTop, 2), "┌─");
    EXPECT_EQ(s.Text(36, c.titleRow, 7), "O.M.B.I");
    if (c.subtitle) {
      EXPECT_EQ(s.Text(36, c.titleRow + 2, 7), c.subtitle);
    }
    EXPECT_EQ(s.Text(3, 21, 14), "v 1.52 janv 95");
    EXPECT_EQ(s.Text(65, 23, 2), "╔═");
    EXPECT_EQ(s.Text(67, 24, 9), " [ENTREE]");
    EXPECT_EQ(s.Text(72, 1, 8), "10:05:00");
    EXPECT_EQ(s.Attr(72, 1), 0x3F);  // role 2: white on cyan
    EXPECT_EQ(s.Attr(36, c.titleRow), 0x17);
    // After the title the bottom area is cleared (or holds the next prompt).
    if (!c.next)
      EXPECT_EQ(p.Current().Text(65, 23, 2), "  ");
    else
      EXPECT_NE(p.Current().Text(67, 24, 9), " [ENTREE]");
  }
}

TEST_F(TitleScreens, AClickOnTheEnterButtonContinues) {
  for (const auto& c : kTitles) {
    SCOPED_TRACE(c.name);
    ScriptedPlatform p(Script().Click(70, 24));
    p.Run(c.program);
    ExpectPastTitle(p, c);
  }
}

// Keys typed while a button is held wait for the release, then reach their
// prompts in order: Enter leaves the title, the name goes into the field.
TEST_F(TitleScreens, KeysTypedWhileAButtonIsHeldArriveAfterTheRelease) {
  ScriptedPlatform p(Script().Press(10, 10).Key("Enter").Type("marie").Release());
  p.Run(RunStudentProgram);
  EXPECT_TRUE(p.ScriptUsedUp());
  EXPECT_FALSE(p.Current().Contains("[ENTREE]"));
  EXPECT_TRUE(p.Current().Contains("Eleve : marie")) << p.Current().Screen();
}

TEST_F(TitleScreens, UsageScreenForAWrongArgument) {
  for (const auto& c : kTitles) {
    SCOPED_TRACE(c.name);
    ScriptedPlatform p(Script(), {"X"});
    p.Run(c.program);
    EXPECT_EQ(p.ExitCode(), 0);
    EXPECT_TRUE(p.Current().Contains("SYNTAXE > ombi [S | C | H | M | V]"));
    EXPECT_FALSE(p.Current().Contains("O.M.B.I"));
  }
}

TEST_F(TitleScreens, MonochromeColours) {
  ScriptedPlatform p(Script().Snap().Key("Enter"), {"m"});
  p.Run(RunStudentProgram);
  ASSERT_EQ(p.Snapshots().size(), 1u);
  EXPECT_EQ(p.Snapshots()[0].Attr(36, 10), 0x07);  // grey on black
  EXPECT_EQ(p.Snapshots()[0].Attr(72, 1), 0x13);   // colour 3 on colour 1
}

}  // namespace
}  // namespace ombi
