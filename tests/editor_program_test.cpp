/*
 * Plays whole editor sessions from scripted keys in a temporary directory, then checks the screens
 * snapped on the way and the files left behind. A Script records keys and snapshots, Edit runs the
 * editor on it, and the returned platform gives the exit state, bells and snapshots. Expected
 * files are built with the lesson writer from plain lines, so a test states which lines must be
 * saved and not their packed form. The later tests call the file picker, the line shifting and the
 * joining of lines for text entry directly, without a full session.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "editor/EditLineRange.h"
#include "editor/EditorContext.h"
#include "editor/EditorPicker.h"
#include "editor/EditorProgram.h"
#include "editor/ShiftLines.h"
#include "editor/TextEntry.h"
#include "shared/lesson/LessonWriter.h"
#include "shared/platform/Cp850.h"
#include "student/StudentProgram.h"
#include "tests/support/LessonFiles.h"
#include "tests/support/Scenario.h"
#include "tests/support/TempDir.h"

namespace ombi {
namespace {

namespace fs = std::filesystem;
using support::LessonOf;
using support::SnapshotOf;
using support::TrimRight;
using support::WriteLessonLines;

// The bytes the editor must write for these lines (code page 850).
std::string LessonBytes(const std::vector<std::string>& lines) {
  // Takes lines already in code page 850: a test with accents must pass them through Cp first, or
  // its UTF-8 bytes would be packed as they are.
  return LessonFileBytes(LessonOf(lines), StandardLessonFileSettings());
}

// Whole runs of ombiedit in a fresh classroom directory.
class EditorProgram : public support::TempDirTest {
 protected:
  // Returns the platform on the heap, because the snapshots looked at afterwards belong to it and
  // must outlive the run.
  static std::unique_ptr<ScriptedPlatform> Edit(Script script) {
    auto p = std::make_unique<ScriptedPlatform>(std::move(script));
    p->Run(RunEditorProgram);
    return p;
  }

  // The title passed and the first lesson of the picker opened.
  static Script OpenFirstLesson() {
    // The first Enter passes the title screen, the second takes the lesson the picker has under
    // its bar. A lesson file must therefore exist before the script is played.
    Script s;
    s.Key("Enter").Key("Enter");
    return s;
  }

  // The file's modification time pushed into the past, to see whether it is written again.
  static void Age(const std::string& file) {
    // Two days are far more than a clock's resolution, so a rewrite during the test cannot pass
    // for the old time. The file must already have been written.
    fs::last_write_time(file, fs::last_write_time(file) - std::chrono::hours(48));
  }

  // Counts regular files only. A test that expects 1 thereby also shows that saving left no
  // temporary file beside the lesson.
  static int FileCount() {
    int n = 0;
    for (const auto& e : fs::directory_iterator(".")) n += e.is_regular_file() ? 1 : 0;
    return n;
  }
};

// Takes one lesson from its name to the student's screen: text entry, raw lines, a second text
// edit and the exercise list work on the same lines in turn, and each must take over what the one
// before changed.
TEST_F(EditorProgram, ANewLessonTypedSavedAndPlayedByTheStudentProgram) {
  Script s;
  // The directory is empty, so no picker comes and the name is asked at once; "loup" becomes
  // LOUP.OMD.
  s.Key("Enter").Snap("name").Type("loup").Key("Enter");
  // A new lesson opens in text entry at once.
  s.Snap("entry").Type("Le loup et l'agneau.").Key("Enter");
  s.Type("La raison du plus fort est toujours la meilleure.").Snap("typed").Key("Esc");
  s.Snap("menu");
  // The raw lines: a reading exercise typed before the end directive.
  s.Key("Ctrl-R").Snap("raw").Key("Ctrl-End").Key("Home").Type("&A").Key("Enter").Key("Esc");
  // A second edit of the text does not add a second "*".
  s.Type("t").Key("Down").Key("End").Type(" Fin.").Key("Esc");
  // Looked at after the raw edit, to show that the list is built from the current lines and not
  // from those of the first entry.
  s.Type("e").Snap("exercises").Key("Esc");
  // The first "f" ends and saves the lesson, the second leaves the program from the end menu.
  s.Type("f").Snap("end").Type("f");
  auto p = Edit(std::move(s));
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_EQ(p->ExitCode(), 0);

  EXPECT_TRUE(SnapshotOf(*p, "name").Contains("Titre du nouveau texte : "));
  const Snapshot& entry = SnapshotOf(*p, "entry");
  EXPECT_EQ(entry.Text(2, 1, 8), "OMBIedit");
  EXPECT_EQ(entry.Text(10, 1, 11), " ║ LOUP    ");
  EXPECT_TRUE(
      entry.Contains("Tapez le texte                                  [ECHAP] pour terminer"));
  // An empty text consists of its end mark alone, on the first row of the entry.
  EXPECT_EQ(entry.Text(2, 3, 2), "♦ ");
  const Snapshot& typed = SnapshotOf(*p, "typed");
  EXPECT_EQ(TrimRight(typed.Text(2, 3, 78)), "Le loup et l'agneau.¶");
  EXPECT_EQ(TrimRight(typed.Text(2, 4, 78)), "La raison du plus fort est toujours la meilleure.♦");

  // The lesson menu shows the text as the reading shows it.
  const Snapshot& menu = SnapshotOf(*p, "menu");
  EXPECT_TRUE(menu.Contains("Le loup et l'agneau."));
  EXPECT_TRUE(menu.Contains("Texte"));
  EXPECT_TRUE(menu.Contains("Comment"));
  EXPECT_TRUE(menu.Contains("Exercices"));
  // The typed text took rows 3 and 4. The "*" and "&Z" below it were added by the editor when the
  // entry was closed.
  EXPECT_EQ(TrimRight(SnapshotOf(*p, "raw").Text(2, 5, 78)), "*¶");
  EXPECT_EQ(TrimRight(SnapshotOf(*p, "raw").Text(2, 6, 78)), "&Z♦");

  // The exercise list took the raw edit over.
  const Snapshot& ex = SnapshotOf(*p, "exercises");
  EXPECT_EQ(ex.Text(2, 3, 34), "      EXERCICES           Lettres ");
  // A reading has no length, which the table shows as "-" in the letters column.
  EXPECT_EQ(TrimRight(ex.Text(2, 4, 40)), "  1 : LECTURE" + std::string(17, ' ') + "-");
  EXPECT_TRUE(SnapshotOf(*p, "end").Contains("Leçon"));

  // " Fin." went to the end of the second line, and the "*" is there once although the text was
  // edited twice.
  const std::vector<std::string> lines{"Le loup et l'agneau.",
                                       "La raison du plus fort est toujours la meilleure. Fin.",
                                       "*", "&A", "&Z"};
  EXPECT_EQ(ReadBytes("LOUP.OMD"), LessonBytes(lines));
  EXPECT_EQ(FileCount(), 1);

  // The student program reads the lesson and plays its reading.
  Script student;
  // The student program runs in the same directory, so the only lesson it can offer is the one
  // just saved.
  student.Key("Enter").Type("marie").Key("Enter").Key("Enter");
  student.Type("c").Wait(400).Key("Esc").Snap("read");
  auto ombi = std::make_unique<ScriptedPlatform>(std::move(student));
  ombi->Run(RunStudentProgram);
  const Snapshot& read = SnapshotOf(*ombi, "read");
  EXPECT_TRUE(read.Contains("Le loup et l'agneau.")) << read.Screen();
  EXPECT_TRUE(read.Contains("La raison du plus fort est toujours la meilleure. Fin."));
  // The line that ends the text is a mark for the programs and must not reach the reader.
  EXPECT_FALSE(read.Contains("*"));
}

// Capitals with accents arrive in two ways, as characters and as a key with modifiers, and both
// must end as the same code page 850 byte in the file.
TEST_F(EditorProgram, AccentedCapitalsTypedAreStored) {
  Script s;
  s.Key("Enter").Type("ecole").Key("Enter");
  // As the terminal sends them, and É once more with Alt and Shift.
  s.Type("Ça commence à l'").Key("Alt-Shift-E").Type("cole, Éric.").Snap("typed").Key("Esc");
  s.Type("f").Type("f");
  auto p = Edit(std::move(s));
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_EQ(TrimRight(SnapshotOf(*p, "typed").Text(2, 3, 78)), "Ça commence à l'École, Éric.♦");
  EXPECT_EQ(ReadBytes("ECOLE.OMD"), LessonBytes({Cp("Ça commence à l'École, Éric."), "*", "&Z"}));
}

TEST_F(EditorProgram, EscapeEndsTheLessonLikeFinAndSavesIt) {
  WriteLessonLines("FABLE.OMD", {"Il pleut.", "*", "&A", "&Z", "fin"});
  Script s = OpenFirstLesson();
  // The first Escape closes the text entry, the second ends the lesson from its menu; no "f" is
  // needed until the end menu.
  s.Snap("menu").Type("t").Key("Ctrl-End").Type(" Il vente.").Key("Esc").Key("Esc").Snap("end");
  s.Type("f");
  auto p = Edit(std::move(s));
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_EQ(SnapshotOf(*p, "menu").Text(13, 1, 8), "FABLE   ");
  const Snapshot& end = SnapshotOf(*p, "end");
  EXPECT_TRUE(end.Contains("Leçon"));
  // Distinguishes the end menu from the lesson menu, which has "Texte".
  EXPECT_FALSE(end.Contains("Texte"));
  // The line after "&Z" is kept as it was, behind the directives.
  EXPECT_EQ(ReadBytes("FABLE.OMD"), LessonBytes({"Il pleut. Il vente.", "*", "&A", "&Z", "fin"}));
}

TEST_F(EditorProgram, ALessonOnlyLookedAtIsNotWritten) {
  WriteLessonLines("FABLE.OMD",
                   {"[Le Corbeau]", Cp("Maître Corbeau, sur un arbre perché,"),
                    "Tenait en son bec un fromage.", "*", "&A", "&Z", "Un commentaire"});
  // Set back before the time is read, so the comparison at the end is with the aged time.
  Age("FABLE.OMD");
  const std::string before = ReadBytes("FABLE.OMD");
  const auto time = fs::last_write_time("FABLE.OMD");
  Script s = OpenFirstLesson();
  // Opens the four editors in turn, text, comment, raw lines and exercises, and leaves them
  // without typing a character; opening and closing must not count as a change.
  s.Type("t").Key("Ctrl-End").Key("Up").Key("Home").Key("Esc");  // moves only
  s.Type("c").Snap("comment").Key("Esc");
  s.Key("Ctrl-R").Key("PgDn").Key("Esc");
  s.Type("e").Key("Esc");
  s.Type("f").Type("f");
  auto p = Edit(std::move(s));
  ASSERT_TRUE(p->Exited()) << p->Report();
  // The comment is what follows "&Z" in the file.
  EXPECT_EQ(TrimRight(SnapshotOf(*p, "comment").Text(2, 3, 78)), "Un commentaire♦");
  EXPECT_TRUE(
      SnapshotOf(*p, "comment")
          .Contains("Tapez le commentaire                            [ECHAP] pour terminer"));
  EXPECT_EQ(ReadBytes("FABLE.OMD"), before);
  EXPECT_EQ(fs::last_write_time("FABLE.OMD"), time);
  EXPECT_EQ(FileCount(), 1);
}

TEST_F(EditorProgram, APlainTextIsImportedAndSavedWithTheSignature) {
  // No signature, no "*" and no "&Z": just lines with the line ends of DOS.
  WriteBytes("TEXTE.OMD", "Il pleut.\r\nIl fait froid.\r\n");
  Script s = OpenFirstLesson();
  // The entry opens with the cursor at the start of the text, so "Brr. " lands before "Il pleut.".
  s.Snap("menu").Type("t").Type("Brr. ").Key("Esc").Snap("after").Type("f").Type("f");
  auto p = Edit(std::move(s));
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_TRUE(SnapshotOf(*p, "menu").Contains("Il pleut."));
  EXPECT_TRUE(SnapshotOf(*p, "after").Contains("Brr. Il pleut."));
  // The whole plain text is the main text: its "*" line comes after it.
  EXPECT_EQ(ReadBytes("TEXTE.OMD"), LessonBytes({"Brr. Il pleut.", "Il fait froid.", "*", "&Z"}));
}

TEST_F(EditorProgram, AUtf8TextRenamedAsALessonShowsItsAccents) {
  // The same kind of import, but in UTF-8 and with bare line feeds; taken as code page 850, an
  // accented letter would show as two characters.
  WriteBytes("ZOE.OMD", "Zoé est à l'École.\nUn élève chante.\n");
  Script s = OpenFirstLesson();
  s.Snap("menu").Type("t").Type("Oh ! ").Key("Esc").Type("f").Type("f");
  auto p = Edit(std::move(s));
  ASSERT_TRUE(p->Exited()) << p->Report();
  const Snapshot& menu = SnapshotOf(*p, "menu");
  EXPECT_TRUE(menu.Contains("Zoé est à l'École.")) << menu.Screen();
  EXPECT_TRUE(menu.Contains("Un élève chante."));
  // The saved lesson is in code page 850, whatever encoding the text came in.
  EXPECT_EQ(ReadBytes("ZOE.OMD"),
            LessonBytes({Cp("Oh ! Zoé est à l'École."), Cp("Un élève chante."), "*", "&Z"}));
}

TEST_F(EditorProgram, TooManyLinesLeavesTheTextAsItWas) {
  std::vector<std::string> lines{"x", "*", "&Z"};
  // Three lines and 396 of comment make 399, one below the limit of 400.
  for (int n = 1; n <= 396; ++n) lines.push_back("c" + std::to_string(n));
  WriteLessonLines("LONG.OMD", lines);
  const std::string before = ReadBytes("LONG.OMD");
  Script s = OpenFirstLesson();
  // Two Enters add two lines, which makes 401; one would still have fitted. The "a" only puts the
  // message away.
  s.Type("t").Key("Enter").Key("Enter").Key("Esc").Snap("refused").Type("a").Snap("menu");
  s.Type("f").Type("f");
  auto p = Edit(std::move(s));
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_TRUE(SnapshotOf(*p, "refused").Contains("Trop de lignes ; édition abandonnée"));
  EXPECT_TRUE(SnapshotOf(*p, "menu").Contains("Texte"));  // back in the lesson menu
  EXPECT_EQ(ReadBytes("LONG.OMD"), before);               // nothing changed, so nothing written
}

// A save that cannot be written: the old file stays whole, and the teacher is
// asked whether to leave the lesson unsaved.
void ExpectFailedSave(const std::function<std::unique_ptr<ScriptedPlatform>(Script)>& edit,
                      const std::string& before) {
  // Goes through both answers: "n" returns to the menu with the edited text still there, and after
  // a second "f" the answer "o" leaves the lesson without saving it. The caller sets up the reason
  // for the failure and has to undo it.
  Script s;
  s.Key("Enter").Key("Enter");
  s.Type("t").Type("Oh. ").Key("Esc").Type("f").Snap("ask").Type("n").Snap("stay");
  s.Type("f").Type("o").Snap("end").Type("f");
  auto p = edit(std::move(s));
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_TRUE(SnapshotOf(*p, "ask").Contains(
      "Leçon non enregistrée (erreur en écriture) ; quitter (O/N) ? "));
  EXPECT_TRUE(SnapshotOf(*p, "stay").Contains("Oh. Il pleut."));  // back in the lesson menu
  EXPECT_TRUE(SnapshotOf(*p, "end").Contains("Leçon"));
  // Compared after the lesson was given up, so neither of the two failed attempts touched the old
  // file.
  EXPECT_EQ(support::ReadBytes("FABLE.OMD"), before);
}

TEST_F(EditorProgram, AFullDiskKeepsTheOldFileAndLetsTheTeacherStay) {
  WriteLessonLines("FABLE.OMD", {"Il pleut.", "*", "&Z"});
  const std::string before = ReadBytes("FABLE.OMD");
  // Files of this process may not grow past 16 bytes, as on a full disk.
  rlimit old{};
  // The old limit is kept to be put back; the lesson has to be written before the new one applies.
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  // Going over the limit raises SIGXFSZ, which would end the test process. Ignored, it lets the
  // write return an error that the editor can report.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  // Lowers the soft limit only. The hard one stays, or an ordinary user could not raise the limit
  // again below.
  const rlimit small{16, old.rlim_max};
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  // A lambda, because Edit is a protected member of the fixture and the free function cannot name
  // it.
  ExpectFailedSave([](Script s) { return Edit(std::move(s)); }, before);
  // Reached even if an ASSERT fails in the helper, since that returns from the helper only. Left
  // out, the small limit would apply to the tests that follow.
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(FileCount(), 1);  // no temporary file left
}

TEST_F(EditorProgram, AReadOnlyDirectoryKeepsTheOldFile) {
  WriteLessonLines("FABLE.OMD", {"Il pleut.", "*", "&Z"});
  const std::string before = ReadBytes("FABLE.OMD");
  // Without write permission on the directory no new file can be created in it, while the lesson
  // itself can still be read.
  fs::permissions(".", fs::perms::owner_write, fs::perm_options::remove);
  // Some users, such as root, are not held back by the permission bits; for them the save would
  // succeed, so the test is skipped.
  if (::access(".", W_OK) == 0) {
    // Given back before the skip, so that the directory can be emptied again.
    fs::permissions(".", fs::perms::owner_write, fs::perm_options::add);
    GTEST_SKIP() << "this user writes in read-only directories (the full-disk test stands in)";
  }
  ExpectFailedSave([](Script s) { return Edit(std::move(s)); }, before);
  fs::permissions(".", fs::perms::owner_write, fs::perm_options::add);
  EXPECT_EQ(FileCount(), 1);
}

TEST_F(EditorProgram, ALessonThatCannotBeReadIsNotedAndANewOneAsked) {
  // A link is listed (it leads to a lesson) but never read through.
  fs::create_directory("ailleurs");
  WriteLessonLines("ailleurs/FABLE.OMD", {"Il pleut.", "*", "&Z"});
  fs::create_symlink("ailleurs/FABLE.OMD", "FABLE.OMD");
  // What a killed save left behind goes when the editor starts.
  WriteBytes(".FABLE.OMD.Ab12Cd", "moitié");
  // The second Enter picks the link. As it cannot be opened, the program goes on as if no lesson
  // had been chosen and asks for a new name.
  Script s = OpenFirstLesson();
  s.Snap("asked").Key("Esc").Type("f");
  auto p = Edit(std::move(s));
  ASSERT_TRUE(p->Exited()) << p->Report();
  const Snapshot& asked = SnapshotOf(*p, "asked");
  EXPECT_TRUE(asked.Contains("Titre du nouveau texte : ")) << asked.Screen();
  EXPECT_FALSE(asked.Contains("Il pleut."));
  EXPECT_FALSE(fs::exists(".FABLE.OMD.Ab12Cd"));
}

TEST_F(EditorProgram, ANewLessonNeverReplacesAnother) {
  WriteLessonLines("FABLE.OMD", {"Il pleut.", "*", "&Z"});
  const std::string before = ReadBytes("FABLE.OMD");
  Script s;
  s.Key("Enter").Key("Esc");  // no lesson picked
  // Two names are refused in turn: "fable" because FABLE.OMD exists, "a/b" because of the slash.
  // Only the second rings, and the prompt returns after both.
  s.Type("fable").Key("Enter").Snap("again").Type("a/b").Key("Enter").Snap("refused");
  s.Key("Esc").Snap("end").Type("f");
  auto p = Edit(std::move(s));
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_TRUE(SnapshotOf(*p, "again").Contains("Titre du nouveau texte : "));
  EXPECT_EQ(p->Bells(), 1);  // "a/b" cannot be a file's name
  EXPECT_TRUE(SnapshotOf(*p, "refused").Contains("Titre du nouveau texte : "));
  // Escape names no lesson: the end menu follows.
  EXPECT_TRUE(SnapshotOf(*p, "end").Contains("Leçon"));
  EXPECT_EQ(ReadBytes("FABLE.OMD"), before);
}

class EditorPicker : public support::TempDirTest {};

TEST_F(EditorPicker, WithoutFilesANoticeAndNoName) {
  // A file with another extension, to show that the picker goes by the ending asked for and not by
  // an empty directory.
  WriteBytes("LISTE.TXT", "pas une liste");
  ScriptedPlatform p{Script()};
  // Starts with a value so that the test can see it cleared when there is nothing to pick.
  std::string name = "x";
  support::RunScene<EditorContext>(p, {}, [&](EditorContext& ctx) {
    PickEditorFile(ctx, "LAC", name);
    EXPECT_TRUE(p.Current().Contains("Pas de fichier *.LAC sur ce disque..."));
  });
  EXPECT_EQ(name, "");
  // The notice goes away by itself after 1.5 seconds of the platform's clock; the script has no
  // key to dismiss it.
  EXPECT_EQ(p.ElapsedMs(), 1500);
  EXPECT_EQ(p.ExitCode(), 0);
}

// The order ignores case and accents: "Éric" comes after "ecole" because r follows c. By bytes,
// "L03" would come before "abeille".
TEST_F(EditorPicker, TheLessonsComeInNameOrder) {
  for (const char* n : {"L10", "Éric", "L03", "ecole", "abeille"})
    WriteBytes(std::string(n) + ".OMD", "");
  ScriptedPlatform p{Script().Snap("list").Key("Enter")};
  std::string name;
  support::RunScene<EditorContext>(p, {},
                                   [&](EditorContext& ctx) { PickEditorFile(ctx, "OMD", name); });
  EXPECT_EQ(name, "abeille");
  std::vector<std::string> shown;
  // Five files fill rows 3 to 7 of the first column.
  for (int row = 3; row <= 7; ++row)
    shown.push_back(TrimRight(SnapshotOf(p, "list").Text(2, row, 8)));
  EXPECT_EQ(shown, (std::vector<std::string>{"abeille", "ecole", "Éric", "L03", "L10"}));
}

TEST(ShiftLines, InsertsAndDeletes) {
  LessonText t = LessonOf({"a", "b", "c"});
  EXPECT_TRUE(ShiftLines(t, 2, 2));
  EXPECT_EQ(t.lineCount, 5);
  EXPECT_EQ(t.Line(1), "a");
  EXPECT_EQ(t.Line(2), "");
  EXPECT_EQ(t.Line(4), "b");
  EXPECT_TRUE(ShiftLines(t, 2, -2));
  // The stored lines are compared as a whole, so the opposite shift must bring back the exact
  // state and leave nothing behind.
  EXPECT_EQ(t.lines, LessonOf({"a", "b", "c"}).lines);
  EXPECT_TRUE(ShiftLines(t, 4, 1));  // after the last line
  EXPECT_EQ(t.lineCount, 4);
  EXPECT_TRUE(ShiftLines(t, 3, -5));  // more than there is: to the end
  EXPECT_EQ(t.lineCount, 2);
  EXPECT_EQ(t.Line(3), "");
  EXPECT_TRUE(ShiftLines(t, 1, 0));

  LessonText full;
  // One line below the limit, so that the first insertion fills the text exactly and the second is
  // one too many.
  full.lineCount = kMaxLessonLines - 1;
  full.SetLine(1, "premier");
  EXPECT_TRUE(ShiftLines(full, 1, 1));
  EXPECT_FALSE(ShiftLines(full, 1, 1));  // 401 lines: nothing changes
  EXPECT_EQ(full.lineCount, kMaxLessonLines);
  EXPECT_EQ(full.Line(2), "premier");
}

// Joins stored lines into the running text of the entry. A line end becomes a blank where the line
// was probably broken for width, and a paragraph mark where the break must have been meant.
TEST(EditLineRange, LineEndsBecomeParagraphMarksWhenTheNextWordWouldHaveFitted) {
  const std::string p(1, kParagraphMark);
  // Lengths chosen around the 78 columns of a line: 70 leaves room for a short word, 75 for hardly
  // any, 78 for none.
  const std::string l70(70, 'a'), l75(75, 'a'), l78(78, 'a');
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    std::string text;
  };
  // The test is line length, a blank, then the next word with its indent, against 78. 75 + 1 + 5
  // for "trois" is 81, so the lines flow together; 70 + 1 + 4 for "deux" is 75, so the end was
  // meant. With an indent of 3, "mot" gives 75 + 1 + 6 = 82 and flows, 70 + 1 + 6 = 77 and keeps
  // the end. "fin" alone and the indent of ten keep the end although they would not fit either.
  const Case cases[] = {
      {"short lines keep their ends", {"un", "deux"}, "un" + p + "deux"},
      {"a next word that would not fit: a blank", {l75, "trois mots"}, l75 + " trois mots"},
      {"a next word that fits", {l70, "deux mots"}, l70 + p + "deux mots"},
      {"a full line always flows on", {l78, "x"}, l78 + " x"},
      {"a one-word next line keeps the end", {l75, "fin"}, l75 + p + "fin"},
      {"an indented next line: its first word counts",
       {l75, "   mot suite"},
       l75 + " " + "   mot suite"},
      {"an indented next word that fits", {l70, "   mot suite"}, l70 + p + "   mot suite"},
      {"a deep indent keeps the end",
       {l75, "          mot suite"},
       l75 + p + "          mot suite"},
      {"an empty line keeps its end", {"a", "", "b"}, "a" + p + p + "b"},
      {"trailing empty lines are dropped", {"a", "", ""}, "a"},
      {"one empty line stays", {"", ""}, ""},
  };
  for (const Case& c : cases) {
    // Names the case in a failure message, as the long runs of "a" are hard to tell apart.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(JoinLinesForEntry(c.lines), c.text);
  }
}

}  // namespace
}  // namespace ombi
