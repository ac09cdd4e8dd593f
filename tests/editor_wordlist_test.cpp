// Word lists imported from ".LAC" files into an exercise's content on the
// headless platform: UTF-8 and code page 850, and the files refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "shared/platform/Cp850.h"
#include "tests/support/ExerciseMenu.h"
#include "tests/support/LessonFiles.h"

namespace ombi {
namespace {

namespace fs = std::filesystem;
using support::kBlanks;
using support::Lesson;
using support::ReadBack;
using support::SnapshotOf;
using support::TableRow;
using support::TrimRight;
using support::WriteLessonLines;

class EditorWordList : public support::ExerciseMenuTest {};

// A new LACUNAIRE 2 with a minimum length of 0 and a word list imported:
// the script up to the picker's choice of the first ".LAC" file.
Script ImportScript() {
  // The script stops right after the picker's Enter, because what follows depends on the file: a
  // notice that needs its own Enter, or the content at once. Each test adds that part itself.
  Script s;
  s.Key("Enter").Key("Enter").Type("e");
  s.Type("a").Type("12").Key("Enter").Key("Enter").Type("0").Key("Enter");
  // The "o" answers the O/N question seen in "ask". The picker opens just when a ".LAC" file
  // exists, so a test must write its file before the script is played.
  s.Snap("ask").Type("o").Snap("picker").Key("Enter");
  return s;
}

TEST_F(EditorWordList, AUtf8WordListIsFoldedToTheLessonsCharactersAndTheRestReported) {
  WriteLessonLines("FABLE.OMD", Lesson({}));
  // The byte order mark must not reach the first word. The curly apostrophe, the en dash and the
  // ellipsis have plain equivalents, so the euro sign alone is counted as unrecognised. It stands
  // on the fourth line of the file, which is the number the notice gives.
  WriteBytes("MOTS.LAC",
             "\xEF\xBB\xBF"
             "chat chien\r\n*\r\nl’élève «souris»\r\n€uro – fin…\r\n\r\n");
  Script s = ImportScript();
  s.Snap("notice").Key("Enter").Snap("content").Key("Esc");
  auto p = Edit(std::move(Leave(s)));
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_TRUE(SnapshotOf(*p, "ask").Contains("Liste préprogrammée (O/N) ? "));
  const Snapshot& picker = SnapshotOf(*p, "picker");
  EXPECT_TRUE(picker.Contains("MOTS"));
  EXPECT_TRUE(picker.Contains("Sélectionner la liste puis [ENTREE]"));
  EXPECT_TRUE(SnapshotOf(*p, "notice")
                  .Contains("MOTS.LAC : 1 caractère non reconnu, remplacé par ? (ligne 4)"));
  const Snapshot& content = SnapshotOf(*p, "content");
  // The first list line is on row 3 and the third on row 5, since the "*" between them takes a row
  // of its own.
  EXPECT_EQ(TrimRight(content.Text(2, 3, 78)), "chat chien¶");
  EXPECT_EQ(TrimRight(content.Text(2, 5, 78)), "l'élève «souris»¶");
  const ReadBack back = Load("FABLE");
  // The list's own "*" is stored as a line, the blank line at the end of the file is dropped, and
  // a closing "*" is added.
  EXPECT_EQ(Lines(back.text), Lesson({"&E" + kBlanks, "0", "N", "chat chien", "*",
                                      Cp("l'élève «souris»"), "?uro - fin...", "*"}));
  EXPECT_EQ(back.list.Entry(1).code, "E2");
  EXPECT_EQ(back.list.Entry(1).parameter, 0);
}

TEST_F(EditorWordList, AnOlderWordListIsReadAsCodePage850AndLongLinesWrapped) {
  WriteLessonLines("FABLE.OMD", Lesson({}));
  // 60 + 1 + 30 makes 91 characters. The break falls at the space, which disappears, leaving lines
  // of 60 and 30.
  const std::string longLine = std::string(60, 'a') + " " + std::string(30, 'b');
  // 0x82 and 0x8A are é and è in code page 850. No UTF-8 character begins with 0x82, so this file
  // cannot pass for UTF-8. The last line ends without a line break, and the end-of-file byte 0x1A
  // must not stay attached to "fin".
  WriteBytes("VIEUX.LAC", "\x82l\x8Ave chat\r\n" + longLine + "\r\nfin\x1A");
  Script s = ImportScript();
  s.Snap("content").Key("Esc");
  auto p = Edit(std::move(Leave(s)));
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_EQ(TrimRight(SnapshotOf(*p, "content").Text(2, 3, 78)), "élève chat¶");
  EXPECT_EQ(Lines(Load("FABLE").text),
            Lesson({"&E" + kBlanks, "0", "N", Cp("élève chat"), std::string(60, 'a'),
                    std::string(30, 'b'), "fin", "*"}));
}

// A word list the editor does not take: its notice, and nothing imported.
struct RefusedList {
  // Used as the suffix of the test's name, so it must be unique and hold only letters and digits.
  const char* name;
  // A std::string, because one case contains a NUL byte that would cut a plain C string short.
  std::string bytes;
  const char* notice;
};

class RefusedWordList : public support::ExerciseMenuTest,
                        public ::testing::WithParamInterface<RefusedList> {};

// A refusal drops the list but not the exercise: the editor goes on to an empty content, and the
// lesson is saved with the exercise's three lines and its closing "*".
TEST_P(RefusedWordList, IsNamedInANoticeAndNothingIsImported) {
  const RefusedList& c = GetParam();
  WriteLessonLines("FABLE.OMD", Lesson({}));
  WriteBytes("MOTS.LAC", c.bytes);
  Script s = ImportScript();
  s.Snap("notice").Key("Enter").Snap("content").Key("Esc");
  auto p = Edit(std::move(Leave(s)));
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_TRUE(SnapshotOf(*p, "notice").Contains(c.notice)) << SnapshotOf(*p, "notice").Screen();
  const Snapshot& content = SnapshotOf(*p, "content");
  EXPECT_TRUE(content.Contains("[F2] pour revoir le texte"));
  EXPECT_EQ(TrimRight(content.Text(2, 3, 78)), "♦");
  EXPECT_EQ(Lines(Load("FABLE").text), Lesson({"&E" + kBlanks, "0", "N", "*"}));
}

// Each line takes 5 bytes, so 394 lines are only 1970 bytes: that case meets the limit on lines,
// while the 300 KB case gets the other notice.
std::string ManyLines(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "mot\r\n";
  return s;
}

// The length 12 is given because the literal holds a NUL: 4 + 1 + 5 + 2 bytes. Without it the
// string would end at "chat" and be a valid list.
INSTANTIATE_TEST_SUITE_P(
    EditorWordList, RefusedWordList,
    ::testing::Values(RefusedList{"NotText", std::string("chat\0chien\r\n", 12),
                                  "MOTS.LAC n'est pas un texte : rien n'est importé"},
                      RefusedList{"Escapes", "chat \x1B[31mchien\r\n",
                                  "MOTS.LAC n'est pas un texte : rien n'est importé"},
                      // The lesson holds 6 lines with the new exercise's: 393 more fit, and
                      // one line stays for the closing "*".
                      RefusedList{"MoreThanTheLessonHolds", ManyLines(394),
                                  "MOTS.LAC trop long pour la leçon : rien n'est importé"},
                      RefusedList{"Huge", std::string(300 * 1024, 'a'),
                                  "MOTS.LAC trop long : rien n'est importé"}),
    [](const ::testing::TestParamInfo<RefusedList>& info) { return info.param.name; });

TEST_F(EditorWordList, AWordListThatJustFitsIsImportedWhole) {
  WriteLessonLines("FABLE.OMD", Lesson({}));
  WriteBytes("MOTS.LAC", ManyLines(393));
  Script s = ImportScript();
  s.Key("Esc");
  auto p = Edit(std::move(Leave(s)));
  ASSERT_TRUE(p->Exited()) << p->Report();
  const LessonText text = Load("FABLE").text;
  // The text, the exercise's three lines, 393 words, the "*", the end.
  EXPECT_EQ(text.lineCount, 400);
  EXPECT_EQ(text.Line(398), "mot");
  EXPECT_EQ(text.Line(399), "*");
  EXPECT_EQ(text.Line(400), "&Z");
}

// The linked file is a valid list, so the link itself is the only reason for the refusal.
TEST_F(EditorWordList, AWordListThroughALinkIsRefused) {
  WriteLessonLines("FABLE.OMD", Lesson({}));
  fs::create_directory("ailleurs");
  WriteBytes("ailleurs/MOTS.LAC", "chat\r\n");
  fs::create_symlink("ailleurs/MOTS.LAC", "MOTS.LAC");
  Script s = ImportScript();
  s.Snap("notice").Key("Enter").Key("Esc");
  auto p = Edit(std::move(Leave(s)));
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_TRUE(SnapshotOf(*p, "notice").Contains("Lien refusé : MOTS.LAC"));
  EXPECT_EQ(Lines(Load("FABLE").text), Lesson({"&E" + kBlanks, "0", "N", "*"}));
}

TEST_F(EditorWordList, AnUnreadableWordListIsRefused) {
  WriteLessonLines("FABLE.OMD", Lesson({}));
  WriteBytes("MOTS.LAC", "chat\r\n");
  fs::permissions("MOTS.LAC", fs::perms::none);
  // A user such as root can read the file whatever its permissions; the refusal cannot be provoked
  // then, so the test is skipped.
  if (support::ReadBytes("MOTS.LAC") == "chat\r\n") {
    fs::permissions("MOTS.LAC", fs::perms::owner_all);
    GTEST_SKIP() << "this user reads files without permission";
  }
  Script s = ImportScript();
  s.Snap("notice").Key("Enter").Key("Esc");
  auto p = Edit(std::move(Leave(s)));
  // Restored before the first ASSERT, which would leave the function on failure and the file
  // locked.
  fs::permissions("MOTS.LAC", fs::perms::owner_all);
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_TRUE(SnapshotOf(*p, "notice").Contains("MOTS.LAC illisible : rien n'est importé"));
  EXPECT_EQ(Lines(Load("FABLE").text), Lesson({"&E" + kBlanks, "0", "N", "*"}));
}

TEST_F(EditorWordList, WithoutAWordListTheListsAreTyped) {
  WriteLessonLines("FABLE.OMD", Lesson({}));
  Script s;
  s.Key("Enter").Key("Enter").Type("e");
  // The same keys as ImportScript up to the "o", but with no file there is no picker to answer:
  // the next key typed already goes into the content.
  s.Type("a").Type("12").Key("Enter").Key("Enter").Type("0").Key("Enter").Type("o");
  s.Snap("none").Type("chat").Key("Esc");
  auto p = Edit(std::move(Leave(s)));
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_TRUE(SnapshotOf(*p, "none").Contains("[F2] pour revoir le texte"));
  EXPECT_EQ(Lines(Load("FABLE").text), Lesson({"&E" + kBlanks, "0", "N", "chat", "*"}));
  EXPECT_GE(p->ElapsedMs(), 1500);  // "Pas de fichier *.LAC sur ce disque..." was shown
}

}  // namespace
}  // namespace ombi
