/*
 * Runs the built ombilesson program through the shell and judges it by what a user would see: exit
 * code, standard output, standard error and the files left in the directory. A test writes input
 * files, calls Tool() with a command line, then reads the result back, often by packing a text and
 * unpacking or checking the lesson. The expectations use code 0 for success, 1 for a text, lesson
 * or name that is refused or has problems, and 2 for bad usage or an input that cannot be read.
 * Some tests also call the lesson loader or the reading routine in process, to show that the tool
 * agrees with them.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "shared/engine/ExerciseKinds.h"
#include "shared/lesson/LessonFileFormat.h"
#include "shared/lesson/LessonParse.h"
#include "shared/lesson/Startup.h"
#include "shared/platform/Cp850.h"
#include "shared/tool/ToolFiles.h"
#include "tests/support/LessonFiles.h"
#include "tests/support/Scenario.h"
#include "tests/support/TempDir.h"
#include "tools/ReadingScreen.h"

namespace ombi {
namespace {

namespace fs = std::filesystem;

// What one run left behind. The code stays -1 when the child did not exit by itself, for example
// when a signal ended it, so it cannot be mistaken for an exit code of the tool.
struct ToolRun {
  int code = -1;
  std::string out, err;
};

// Runs the built ombilesson in a fresh temporary directory.
class ToolLesson : public support::TempDirTest {
 protected:
  // A run that blocks ends after 20 seconds, with the code 124.
  static ToolRun Tool(const std::string& args) {
    // The shell splits args, so a file name with a blank or a quote would need its own quoting
    // here. Both streams go to dot files in the current directory, which is also where the tool
    // finds its relative names.
    const std::string cmd = "timeout 20 '" OMBI_BINARY_DIR "/ombilesson' " + args + " >.out 2>.err";
    const int status = std::system(cmd.c_str());
    ToolRun r;
    // The value of std::system is a wait status, not an exit code. The shell passes on what
    // timeout returns, so a run that hung shows up as 124 and a normal one as the tool's own code.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = Read(".out");
    r.err = Read(".err");
    // Both capture files go away before the caller looks at the directory. Files() would otherwise
    // list them beside what the tool wrote.
    fs::remove(".out");
    fs::remove(".err");
    return r;
  }
  static void Write(const std::string& name, const std::string& bytes) { WriteBytes(name, bytes); }
  static std::string Read(const std::string& name) { return ReadBytes(name); }
  static bool Exists(const std::string& name) { return fs::exists(name); }
  // The names in the directory in byte order, because a directory iterator promises no order.
  // Capitals sort before small letters, so "fable.OMD" comes before "fable.txt".
  static std::vector<std::string> Files() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(".")) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
};

const char* const kFrench =
    "[Le Corbeau et le Renard]\n"
    "Maître Corbeau, sur un arbre perché, tenait en son bec un fromage.\n"
    "« Hé ! bonjour » ¿ ¡ ╔══╗ ║ç║ ╚══╝ ½ ñ ß Ø\n"
    "*\n"
    "&A\n"
    "&E Trous\n"
    "3\n"
    "O\n"
    "&Z\n"
    "Un commentaire.\n";

TEST_F(ToolLesson, HelpAndUsage) {
  // Help that was asked for is a result: it goes to the standard output, the code is 0 and the
  // standard error stays empty, for the program as a whole and for each command.
  for (const char* args : {"--help", "pack --help", "unpack --help", "check -h"}) {
    const ToolRun r = Tool(args);
    EXPECT_EQ(r.code, 0) << args;
    EXPECT_NE(r.out.find("usage: ombilesson"), std::string::npos) << args;
    EXPECT_TRUE(r.err.empty()) << args;
  }
  EXPECT_NE(Tool("pack --help").out.find("pack [--from ENCODING] TEXT [LESSON.OMD]"),
            std::string::npos);
  // Each of these is a mistake in the command line itself: no command, an unknown one, too few or
  // too many names, an unknown option, an unknown encoding, or --from without its value. They give
  // 2, which keeps them apart from the 1 of a text with problems.
  for (const char* args : {"", "frobnicate", "pack", "pack a b c", "check --strict x", "unpack",
                           "pack --strict x", "pack --from ebcdic x", "pack x --from"}) {
    const ToolRun r = Tool(args);
    EXPECT_EQ(r.code, 2) << args;
    EXPECT_FALSE(r.err.empty()) << args;
  }
}

TEST_F(ToolLesson, PackAndUnpackRoundTripAFrenchText) {
  Write("fable.txt", kFrench);
  ToolRun r = Tool("pack fable.txt");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_TRUE(r.err.empty()) << r.err;
  // Without a second name the lesson takes the text's name with .OMD in place of .txt. Comparing
  // the whole directory also shows that no temporary file stays behind.
  EXPECT_EQ(Files(), (std::vector<std::string>{"fable.OMD", "fable.txt"}));

  // The programs' loader reads it: signature, then scrambled CR LF lines.
  const std::string bytes = Read("fable.OMD");
  // The lesson is opened here with the loader's own functions instead of with unpack. A mistake
  // made alike in pack and unpack would cancel out in a round trip, but not here.
  const LessonFileSettings s = StandardLessonFileSettings();
  const SignatureLine sig = ReadSignatureLine(bytes);
  EXPECT_EQ(sig.text, s.signature);
  const LessonText t =
      ParseLessonBody(std::string_view(bytes).substr(sig.bodyStart), s.scrambleStart);
  // The line end after the tenth line closes that line and does not start an eleventh, empty one.
  // Line() counts from 1, so Line(3) is the row of special characters.
  ASSERT_EQ(t.lineCount, 10);
  EXPECT_EQ(t.Line(3), Cp("« Hé ! bonjour » ¿ ¡ ╔══╗ ║ç║ ╚══╝ ½ ñ ß Ø"));
  // The byte is written out because the line above compares with Cp(), which could share an error
  // with the tool. In code page 850 the opening guillemet is AE.
  EXPECT_EQ(t.Line(3)[0], '\xAE');

  r = Tool("unpack fable.OMD");
  EXPECT_EQ(r.code, 0);
  // With no target name unpack writes the text to the standard output. With one, as in the next
  // run, the text goes to the file and the standard output stays empty.
  EXPECT_EQ(r.out, kFrench);
  r = Tool("unpack fable.OMD copie.txt");
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(Read("copie.txt"), kFrench);
  EXPECT_TRUE(r.out.empty());
}

TEST_F(ToolLesson, CrLfTextPacksLikeLf) {
  std::string crlf;
  // Working byte by byte does not harm the accents: in UTF-8 no byte of a longer character has the
  // value of a line feed.
  for (const char* p = kFrench; *p; ++p)
    crlf += (*p == '\n') ? std::string("\r\n") : std::string(1, *p);
  Write("a.txt", kFrench);
  Write("b.txt", "\xEF\xBB\xBF" + crlf);  // with a byte-order mark
  ASSERT_EQ(Tool("pack a.txt A.OMD").code, 0);
  ASSERT_EQ(Tool("pack b.txt B.OMD").code, 0);
  // Comparing the packed bytes, not the unpacked texts, shows that neither the mark nor the
  // carriage returns reach the lesson.
  EXPECT_EQ(Read("A.OMD"), Read("B.OMD"));
}

TEST_F(ToolLesson, PackRefusesWhatCodePage850CannotHold) {
  Write("t.txt", "Bonjour\nLe chat 😀 dort\nfin\n");
  const ToolRun r = Tool("pack t.txt t.OMD");
  EXPECT_EQ(r.code, 1);
  // The position is line and column, both from 1, and the column counts characters: "Le chat " is
  // eight of them, so the emoji stands at 9.
  EXPECT_NE(r.err.find("t.txt:2:9: character U+1F600"), std::string::npos) << r.err;
  EXPECT_FALSE(Exists("t.OMD"));

  Write("t.OMD", "ancien");  // an existing lesson is left as it was
  EXPECT_EQ(Tool("pack t.txt t.OMD").code, 1);
  EXPECT_EQ(Read("t.OMD"), "ancien");
}

TEST_F(ToolLesson, PackReadsWindows1252AndLatin1TextsWithFrom) {
  // "à l'École, un élève" in both, and a curly apostrophe only Windows-1252 has.
  const std::string latin =
      "Voil\xE0 l'\xC9"
      "cole, un \xE9l\xE8ve\n*\n&Z\n";
  // Byte 92 is the curly apostrophe of Windows-1252. The literals break after \xC9 because a hex
  // escape takes in every hex digit that follows, and the c of "cole" is one.
  const std::string windows =
      "Voil\xE0 l\x92\xC9"
      "cole, un \xE9l\xE8ve\n*\n&Z\n";
  Write("latin.txt", latin);
  Write("windows.txt", windows);
  // The two runs also cover both spellings of the option, with the value as the next word and
  // after an equals sign.
  for (const char* args :
       {"pack --from latin1 latin.txt L.OMD", "pack --from=cp1252 windows.txt W.OMD"}) {
    const ToolRun r = Tool(args);
    EXPECT_EQ(r.code, 0) << args << r.err;
  }
  EXPECT_EQ(Tool("unpack L.OMD").out, "Voilà l'École, un élève\n*\n&Z\n");
  const ToolRun w = Tool("unpack W.OMD");
  // The curly apostrophe is decoded first and then folded to the straight one, so both files end
  // as the same text.
  EXPECT_EQ(w.out, "Voilà l'École, un élève\n*\n&Z\n");
}

TEST_F(ToolLesson, ATextThatIsNotUtf8IsRefusedOnceWithTheWayToPackIt) {
  Write("vieux.txt",
        "Bonjour\nVoil\xE0 l'\xC9"
        "cole\nun \xE9l\xE8ve\n*\n&Z\n");
  const ToolRun r = Tool("pack vieux.txt");
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err,
            "vieux.txt:2:5: not UTF-8: a text saved as Windows-1252 or Latin-1 is packed with "
            "--from cp1252 or --from latin1\nvieux.txt: nothing written\n");
  EXPECT_FALSE(Exists("vieux.OMD"));
  const ToolRun c = Tool("check vieux.txt");
  EXPECT_EQ(c.code, 1);
  // The same message without "nothing written", since check has no output file to speak of.
  EXPECT_EQ(c.err,
            "vieux.txt:2:5: not UTF-8: a text saved as Windows-1252 or Latin-1 is packed with "
            "--from cp1252 or --from latin1\n");
}

TEST_F(ToolLesson, PackWarnsWhenNoStarLineEndsTheMainText) {
  Write("plain.txt", "Il pleut.\nIl vente.\n");
  const ToolRun r = Tool("pack plain.txt");
  EXPECT_EQ(r.code, 0);
  // A text without exercises has no line to point at, so the warning names the file alone. The
  // second text does have a directive, and there the warning gives its line, 2. Neither warning
  // stops the lesson from being written.
  EXPECT_EQ(r.err, "plain.txt: warning: no \"*\" line ends the main text\n");
  EXPECT_TRUE(Exists("plain.OMD"));
  Write("ex.txt", "Il pleut.\n&A\n&Z\n");
  EXPECT_EQ(Tool("pack ex.txt").err,
            "ex.txt:2: warning: no \"*\" line ends the main text before the first directive\n");
}

TEST_F(ToolLesson, PackFoldsWhatWordProcessorsTypeWithANotePerKind) {
  Write("t.txt",
        "«\u00A0Bonjour\u00A0!\u00A0» dit l’élève, c’est l’œuvre…\n"
        "“Oui” — Œdipe – 3\u202F% ‘a’\n"
        "*\n&A\n&Z\n");
  const ToolRun r = Tool("pack t.txt T.OMD");
  ASSERT_EQ(r.code, 0) << r.err;
  for (const char* note :
       {"t.txt:1:2: note: no-break and thin spaces (U+00A0, U+202F, U+2009 ...) written as a "
        "blank (4 times, first here)",
        "t.txt:1:20: note: typographic apostrophes and single quotes (’ ‘ ‚ ‛) written as the "
        "straight apostrophe ' (5 times, first here)",
        "t.txt:1:36: note: the ligature œ written as oe (1 time, first here)",
        "t.txt:1:41: note: the ellipsis … written as three dots ... (1 time, first here)",
        "t.txt:2:1: note: typographic double quotes (“ ” „ ‟) written as the straight double "
        "quote \" (2 times, first here)",
        "t.txt:2:7: note: dashes and hyphens (– — ‐ ‑ ‒ ―, the minus −) written as the hyphen - "
        "(2 times, first here)",
        "t.txt:2:9: note: the ligature Œ written as OE (1 time, first here)"})
    EXPECT_NE(r.err.find(note), std::string::npos) << note << "\n" << r.err;
  EXPECT_EQ(Tool("unpack T.OMD").out,
            "« Bonjour ! » dit l'élève, c'est l'oeuvre...\n"
            "\"Oui\" - OEdipe - 3 % 'a'\n"
            "*\n&A\n&Z\n");
  // The no-break space becomes a blank, not the code page's byte 255.
  EXPECT_EQ(Read("T.OMD").find('\xFF'), std::string::npos);

  // The tool's check reads the text the same way: notes, no problem.
  const ToolRun c = Tool("check t.txt");
  EXPECT_EQ(c.code, 0) << c.err;
  EXPECT_NE(c.err.find("t.txt:1:36: note: the ligature œ written as oe"), std::string::npos);

  // What has no plain form is still refused.
  Write("u.txt", "Il dit ‹ oui › ☃\n");
  // The angle quote stands in column 8, after "Il dit " with its seven characters. A character
  // with no folding refuses the whole text, so no partly converted lesson appears.
  const ToolRun u = Tool("pack u.txt U.OMD");
  EXPECT_EQ(u.code, 1);
  EXPECT_NE(u.err.find("u.txt:1:8: character U+2039"), std::string::npos) << u.err;
  EXPECT_FALSE(Exists("U.OMD"));
}

TEST_F(ToolLesson, PackWrapsLongLinesAsTheLoaderDoes) {
  std::string longLine;
  for (int i = 0; i < 20; ++i) longLine += "mots ";  // 100 characters
  Write("w.txt", longLine + "\n*\n");
  const ToolRun r = Tool("pack w.txt w.OMD");
  EXPECT_EQ(r.code, 0);
  EXPECT_NE(r.err.find("w.txt:1: note: wrapped into 2 lesson lines"), std::string::npos) << r.err;
  // Sixteen words with their blanks between them take 79 characters, one more than the 78 of a
  // lesson line, so the first line holds fifteen words, 74 characters. The blank at index 74 is
  // where the line breaks and is dropped; the second line starts at 75 and keeps its trailing
  // blank.
  EXPECT_EQ(Tool("unpack w.OMD").out,
            longLine.substr(0, 74) + "\n" + longLine.substr(75) + "\n*\n");
}

TEST_F(ToolLesson, PackRefusesALessonNameThePickerWouldNotList) {
  Write("conte.txt", "Il était une fois.\n*\n&A\n&Z\n");
  // A name pack must refuse and a piece of the reason it gives. The reasons differ: the first two
  // are too long before the .OMD, the third is short enough but holds a dot.
  struct Case {
    const char* lesson;
    const char* reason;
  } cases[] = {
      {"CORBEAUX1.OMD", "has 9 characters; lesson names have at most 8"},
      {"verylongname.omd", "has 12 characters"},
      {"A.B.OMD", "holds no \".\""},
  };
  for (const Case& c : cases) {
    const ToolRun r = Tool(std::string("pack conte.txt ") + c.lesson);
    EXPECT_EQ(r.code, 1) << c.lesson;
    EXPECT_NE(r.err.find(std::string(c.lesson) + ": "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("the lesson picker would never list it"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("nothing written"), std::string::npos) << r.err;
    EXPECT_FALSE(Exists(c.lesson)) << c.lesson;
  }
  // Without a lesson name the text's own is used: too long as well.
  Write("lecturedu.txt", "Un texte.\n*\n&A\n&Z\n");
  // "lecturedu" has nine characters, so the derived name meets the same limit as a given one.
  EXPECT_EQ(Tool("pack lecturedu.txt").code, 1);
  EXPECT_FALSE(Exists("lecturedu.OMD"));
  // Eight characters, accented ones counted once, are taken.
  EXPECT_EQ(Tool("pack conte.txt ÉLÉPHANT.OMD").code, 0);
  EXPECT_EQ(Tool("pack conte.txt CORBEAUX.OMD").code, 0);
}

TEST_F(ToolLesson, CheckReportsALessonNameThePickerWouldNotListAsAnError) {
  Write("conte.txt", "Il était une fois.\n*\n&A\n&Z\n");
  ASSERT_EQ(Tool("pack conte.txt CONTE.OMD").code, 0);
  // The copy is made by hand, since pack itself refuses to write a name of this length. The
  // contents are those of a sound lesson, which leaves the name as the only thing to report.
  fs::copy_file(dir_ / "CONTE.OMD", dir_ / "CONTEDEFEE.OMD");
  const ToolRun r = Tool("check CONTEDEFEE.OMD");
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("CONTEDEFEE.OMD: the name \"CONTEDEFEE\" has 10 characters"),
            std::string::npos)
      << r.err;
  // The word must not appear at all: for a lesson already on disk the name counts as an error, and
  // the code is 1. The same bytes under CONTE.OMD give 0.
  EXPECT_EQ(r.err.find("warning"), std::string::npos) << r.err;
  EXPECT_EQ(Tool("check CONTE.OMD").code, 0);
}

TEST_F(ToolLesson, PackNeverOverwritesItsText) {
  Write("x.omd", "texte\n");
  // Source and target are the same file, which is refused before anything is written, as the
  // unchanged text shows. The code is 2, as for a text that does not exist.
  EXPECT_EQ(Tool("pack x.omd x.omd").code, 2);
  EXPECT_EQ(Read("x.omd"), "texte\n");
  EXPECT_EQ(Tool("pack absent.txt").code, 2);
}

TEST_F(ToolLesson, AFifoOrADirectoryIsRefusedAtOnce) {
  // Opening a FIFO to read waits until some process opens it to write. Nobody does here, so a tool
  // that opened the file without looking at its type first would hang until timeout ended it.
  ASSERT_EQ(::mkfifo((dir_ / "FABLE.OMD").c_str(), 0644), 0);
  fs::create_directory(dir_ / "CONTE.OMD");
  for (const char* args : {"check FABLE.OMD", "unpack FABLE.OMD", "pack FABLE.OMD X.OMD"}) {
    const ToolRun r = Tool(args);
    EXPECT_EQ(r.code, 2) << args;  // 124 when it blocked
    EXPECT_NE(r.err.find("FABLE.OMD: cannot read: not a regular file"), std::string::npos) << r.err;
  }
  const ToolRun r = Tool("check CONTE.OMD");
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("CONTE.OMD: cannot read: is a directory"), std::string::npos) << r.err;
}

TEST_F(ToolLesson, AFileLongerThanAnyLessonIsReportedAndNotReadFurther) {
  // The star line and the directives come first, so the text is in order apart from its length.
  // Lines of 71 bytes are then added until the size is just past the limit.
  std::string text = "*\n&A\n&Z\n";
  while (text.size() <= kMaxLessonTextBytes) text += std::string(70, 'a') + "\n";
  Write("long.txt", text);
  ToolRun r = Tool("pack long.txt LONG.OMD");
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("long.txt: longer than any lesson text can be"), std::string::npos) << r.err;
  EXPECT_FALSE(Exists("LONG.OMD"));

  // A lesson file with a tail past the largest lesson: 400 lines are read,
  // and the rest is named.
  Write("l.txt", "*\n&A\n&Z\n");
  ASSERT_EQ(Tool("pack l.txt L.OMD").code, 0);
  // The packed lesson stays intact at the front, so the signature is found and the body is read.
  // With the tail the file is over the limit by its own former size, and one run reports both the
  // bytes and the lines.
  Write("L.OMD", Read("L.OMD") + std::string(kMaxLessonFileBytes, 'x'));
  r = Tool("check L.OMD");
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("L.OMD: longer than the largest lesson (" +
                       std::to_string(kMaxLessonFileBytes) + " bytes)"),
            std::string::npos)
      << r.err;
  EXPECT_NE(r.err.find("more than 400 lines"), std::string::npos) << r.err;
}

TEST_F(ToolLesson, UnpackReadsAFileWithoutSignatureAsPlainText) {
  // Code page 850 bytes with CR LF line ends and no signature. Unpack takes them as unscrambled
  // text, turns the line ends into LF and only warns, so the code is 0.
  Write("IMPORT.OMD", Cp("première\r\nseconde\r\n"));
  const ToolRun r = Tool("unpack IMPORT.OMD");
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out, "première\nseconde\n");
  EXPECT_NE(r.err.find("IMPORT.OMD:1: warning: no lesson signature"), std::string::npos);
}

TEST_F(ToolLesson, UnpackReadsAUtf8FileWithoutSignatureAsTheEditorImportsIt) {
  Write("ZOE.OMD", "Zoé à l'École\nseconde\n");  // UTF-8, LF lines
  const ToolRun r = Tool("unpack ZOE.OMD");
  EXPECT_EQ(r.code, 0);
  // Read as code page 850, each accent would come out as two characters, as with C3 A9 for é. The
  // expected text shows that the bytes were recognised as UTF-8.
  EXPECT_EQ(r.out, "Zoé à l'École\nseconde\n");
}

TEST_F(ToolLesson, CheckOfACleanLessonListsItsExercises) {
  Write("fable.txt", kFrench);
  ASSERT_EQ(Tool("pack fable.txt").code, 0);
  // The lesson and its text must give the same list with the same line numbers. That holds because
  // no line of the text wraps.
  for (const char* file : {"fable.OMD", "fable.txt"}) {
    const ToolRun r = Tool(std::string("check ") + file);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(r.err.empty()) << r.err;
    EXPECT_NE(r.out.find(std::string(file) + ": 2 exercises"), std::string::npos) << r.out;
    // An exercise without a title of its own is listed with the built-in one, here LECTURE. A
    // plain &E is listed as E1, and the 3 below it as its parameter.
    EXPECT_NE(r.out.find("  1  A   LECTURE               line 5"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("  2  E1  Trous                 line 6  parameter 3"), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("end  &Z  line 9"), std::string::npos) << r.out;
  }
}

TEST_F(ToolLesson, CheckReportsEachProblemClass) {
  std::string many = "*\n";
  for (int i = 0; i < 19; ++i) many += "&A\n";
  std::string lines400 = "*\n&A\n";
  for (int i = 0; i < 400; ++i) lines400 += "ligne\n";
  struct Case {
    const char* name;
    std::string text;
    std::string expected;  // a line of the error output
  } cases[] = {
      {"unknown letter", "texte\n*\n&A\n&V\n&Z\n", "c.txt:4: unknown directive letter 'V'"},
      {"too many", many, "c.txt:20: more than 18 exercises"},
      {"no star", "texte\n&A\n&Z\n",
       "c.txt:2: no \"*\" line ends the main text before the first directive\n"},
      {"no star and no exercise", "texte\n", ": no \"*\" line ends the main text\n"},
      {"over 400 lines", lines400, "c.txt:401: more than 400 lines"},
      {"wrapped line", std::string(90, 'a') + "\n*\n&Z\n",
       "c.txt:1: line longer than 78 characters: the loader wraps it into 2 lines"},
      {"U digit", "*\n&U\n4\n&Z\n", "c.txt:3: the U exercise needs the digit 1, 2 or 3"},
      {"length", "*\n&E\n-1\nO\n&Z\n",
       "c.txt:3: the minimum length must be a number from 0 to 99 on this line"},
      {"advance", "*\n&G\n123\n&Z\n",
       "c.txt:3: the erase advance must be a number from 0 to 99 on this line"},
      {"flag", "*\n&K\n12\nn\nx\n&Z\n", "c.txt:5: the flag must be O or N on this line\n"},
      {"character", "texte ☃\n*\n&Z\n", "c.txt:1:7: character U+2603"},
  };
  for (const Case& c : cases) {
    Write("c.txt", c.text);
    const ToolRun r = Tool("check c.txt");
    EXPECT_EQ(r.code, 1) << c.name;
    EXPECT_NE(r.err.find(c.expected), std::string::npos) << c.name << "\n" << r.err;
  }
}

// An exercise that would end "Exercice impossible ..." at once is named at
// its directive line; the one beside it that has gaps is not.
TEST_F(ToolLesson, CheckNamesAGapLessClozeWithItsLine) {
  // The longest words have four letters. Exercise 2, with minimum length 9, finds nothing to blank
  // out, while exercise 3, with 3, can use "chat" and "dort".
  Write("c.txt", "Le chat dort.\n*\n&A\n&E\n9\nO\n&E\n3\nO\n&K\n0\nO\nO\n*\n&Z\n");
  ASSERT_EQ(Tool("pack c.txt").code, 0);
  for (const char* file : {"c.txt", "c.OMD"}) {
    SCOPED_TRACE(file);
    const ToolRun r = Tool(std::string("check ") + file);
    EXPECT_EQ(r.code, 1);
    const std::string says =
        " gives the students nothing to answer: ombi ends it with \"Exercice impossible ...\" "
        "and counts nothing\n";
    // The silhouettes of minimum length 0 have no word list to choose from.
    EXPECT_EQ(r.err, std::string(file) + ":4: exercise 2" + says + file + ":10: exercise 4" + says);
  }
}

// Exercises whose kind has no routine yet are named, with the kinds that run;
// the lesson itself is sound, so the exit code stays 0.
TEST_F(ToolLesson, CheckNamesTheExercisesThatDoNotRunYet) {
  const ExerciseKind* waiting = nullptr;
  // Takes the first kind that has no routine and needs no parameter lines. With parameter lines, a
  // bare directive would be reported as a problem and the code would no longer be 0.
  for (const ExerciseKind& k : ExerciseKinds())
    if (!k.routine && k.lines == KindLines::None && !waiting) waiting = &k;
  Write("ok.txt", "texte\n*\n&A\n&Y\n&Z\n");
  const ToolRun clean = Tool("check ok.txt");
  EXPECT_EQ(clean.code, 0) << clean.err;
  EXPECT_EQ(clean.out.find("does not run yet"), std::string::npos) << clean.out;
  // Once each such kind has a routine there is nothing left to name, and the test ends with its
  // first half.
  if (!waiting) return;  // every kind runs
  const std::string letter(1, waiting->letter);
  Write("k.txt", "texte\n*\n&A\n&" + letter + "\n&Z\n");
  const ToolRun r = Tool("check k.txt");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("exercise 2 does not run yet: ombi stops there with \"Erreur chargement "
                       "exercice " +
                       letter + "\"\n"),
            std::string::npos)
      << r.out;
  EXPECT_EQ(r.out.find("exercise 1 does not run"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("kinds that run so far: " + KindsThatRun() + "\n"), std::string::npos)
      << r.out;
}

// A main text of n rows: a title and n - 1 short lines.
std::vector<std::string> TextOfRows(int rows) {
  // The title is row 1, so the loop starts at 2 and the numbers in the lines are their rows. Each
  // line is short enough to take a single row.
  std::vector<std::string> lines{"[Titre]"};
  for (int i = 2; i <= rows; ++i) lines.push_back("Ligne " + std::to_string(i) + ".");
  lines.insert(lines.end(), {"*", "&A", "&Z"});
  return lines;
}

TEST_F(ToolLesson, CheckWarnsWhenTheTextWillNotFitTheReadingScreen) {
  // The last length that fits, the first that does not, and one far beyond. For 30 rows the
  // warning speaks of the first 12, for 19 of the first 1. Although worded as a warning, it makes
  // the code 1.
  for (int rows : {18, 19, 30}) {
    SCOPED_TRACE(rows);
    std::string text;
    for (const std::string& l : TextOfRows(rows)) text += l + "\n";
    Write("r.txt", text);
    ASSERT_EQ(Tool("pack r.txt R.OMD").code, 0);
    const ToolRun r = Tool("check R.OMD");
    const std::string warning = "R.OMD:1: warning: the main text takes " + std::to_string(rows) +
                                " rows on the reading screen, which has room for 18: its first " +
                                std::to_string(rows - 18) + " scroll away";
    if (rows <= 18) {
      EXPECT_EQ(r.code, 0) << r.err;
      EXPECT_EQ(r.err, "");
    } else {
      EXPECT_EQ(r.code, 1);
      EXPECT_NE(r.err.find(warning), std::string::npos) << r.err;
    }
  }
}

// The warning's limit is the screen's: the reading shows a text of 18 rows
// from its title on, and one of 19 rows without it.
TEST_F(ToolLesson, TheReadingScreenHoldsEighteenRowsOfText) {
  for (int rows : {18, 19}) {
    SCOPED_TRACE(rows);
    ScriptedPlatform p{Script().Key("Esc").Snap("text").Key("Enter")};
    const support::RoutineRun run = support::RunRoutine(p, TextOfRows(rows));
    ASSERT_TRUE(run.returned) << p.Report();
    const Snapshot& text = support::SnapshotOf(p, "text");
    // The two conditions are compared with each other, so the title must be there with 18 rows and
    // must be gone with 19. It is looked for without its brackets, which the screen does not show.
    EXPECT_EQ(support::TrimRight(text.Text(2, 3, 78)) == "Titre", rows <= 18);
    // The row count behind the warning is held against the same text, so a change to the screen or
    // to the count alone makes this test fail.
    EXPECT_EQ(ReadingScreenRows(support::LessonOf(TextOfRows(rows))), rows);
  }
}

TEST_F(ToolLesson, CheckOfALessonNumbersLinesAsUnpackShowsThem) {
  Write("l.txt", std::string(90, 'a') + "\n*\n&A\n&Q titre\n&V\n");
  ASSERT_EQ(Tool("pack l.txt").code, 0);
  const ToolRun r = Tool("check l.OMD");
  EXPECT_EQ(r.code, 1);
  // The 90 characters are two lesson lines; &V is the sixth.
  EXPECT_NE(r.err.find("l.OMD:6: unknown directive letter 'V'"), std::string::npos) << r.err;
  EXPECT_NE(r.out.find("  2  Q   titre                 line 5"), std::string::npos) << r.out;
}

TEST_F(ToolLesson, ALessonNamedInAnotherCaseIsFoundAsTheProgramsFindIt) {
  Write("zoe.txt", "Zoe lit.\n*\n&A\n&Z\n");
  ASSERT_EQ(Tool("pack zoe.txt ZOE.OMD").code, 0);
  for (const char* args : {"check zoe.OMD", "check Zoe.omd"}) {
    const ToolRun r = Tool(args);
    EXPECT_EQ(r.code, 0) << args << r.err;
    // A search that may only match at position 0, so the output must begin with this line. It
    // gives the name as it is on disk, not as it was typed.
    EXPECT_EQ(r.out.rfind("ZOE.OMD: 1 exercise\n", 0), 0u) << args << r.out;
  }
  EXPECT_EQ(Tool("unpack zoe.omd").out, "Zoe lit.\n*\n&A\n&Z\n");
  EXPECT_EQ(Tool("check zoe2.OMD").code, 2);
}

TEST_F(ToolLesson, CheckOfAnUnsignedLessonFileAndOfNothing) {
  Write("NUE.OMD", "*\n&A\n&Z\n");
  const ToolRun r = Tool("check NUE.OMD");
  // Unpack only warns about an absent signature, but for check it is a problem, and the code is 1.
  // A file that does not exist gives 2.
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("NUE.OMD:1: no lesson signature"), std::string::npos) << r.err;
  EXPECT_EQ(Tool("check absent.OMD").code, 2);
}

}  // namespace
}  // namespace ombi
