/*
 * Tests loading, importing and saving lesson files against real files in a temporary working
 * directory. Each test writes its files, then works on a Context inside the fixture's Run, where
 * the lesson text and exercise list can be checked; what the program showed, its exit code and its
 * scripted time are read afterwards from the platform that Run returns. Together the tests fix
 * what is left in the context and on disk when a read or a write fails.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "shared/Context.h"
#include "shared/engine/LessonLoad.h"
#include "shared/lesson/FileBytes.h"
#include "shared/lesson/LessonFileFormat.h"
#include "shared/lesson/LessonWriter.h"
#include "shared/platform/Cp850.h"
#include "shared/platform/ScriptedPlatform.h"
#include "tests/support/LessonFiles.h"
#include "tests/support/TempDir.h"

namespace ombi {
namespace {

namespace fs = std::filesystem;
using support::LessonOf;
using support::WriteLessonLines;

// A fresh working directory for one test, left again at its end.
class LessonLoad : public support::TempDirTest {
 protected:
  // Runs f on a context with the standard lesson-file settings.
  std::unique_ptr<ScriptedPlatform> Run(const std::function<void(Context&)>& f) {
    auto p = std::make_unique<ScriptedPlatform>(Script());
    p->Run([&](Platform& pl) {
      // The context lives only as long as this call, so f has to check the lesson itself. The
      // platform outlives it and is returned for the checks on screen, time and exit code, which
      // is 0 when f comes to its end.
      Context ctx(pl);
      ctx.settings.lessonFile = StandardLessonFileSettings();
      f(ctx);
      return 0;
    });
    return p;
  }
};

TEST_F(LessonLoad, ReadsUnscramblesAndBuildsTheList) {
  WriteLessonLines("FABLE.OMD", {"Le corbeau", "*", "&A", "&Z", "fin"});
  Run([](Context& ctx) {
    LoadLesson(ctx, "FABLE");
    EXPECT_EQ(ctx.lesson.lesson.lineCount, 5);
    EXPECT_EQ(ctx.lesson.lesson.Line(1), "Le corbeau");
    EXPECT_EQ(ctx.lesson.exercises.count, 1);
    EXPECT_EQ(ctx.lesson.exercises.Entry(1).code, "A");
    EXPECT_EQ(ctx.lesson.exercises.Entry(2).firstLine, 4);
  });
}

TEST_F(LessonLoad, FindsTheFileWithoutRegardToCaseAndUsesEightCharacters) {
  WriteLessonLines("fable.omd", {"un"});
  // The name on disk is UTF-8, while LoadLesson below is given it in code page 850.
  WriteLessonLines(Cp850ToUtf8(Cp("ÉTÉ")) + ".OMD", {"chaud"});
  Run([](Context& ctx) {
    LoadLesson(ctx, "FABLE");
    EXPECT_EQ(ctx.lesson.lesson.Line(1), "un");
    LoadLesson(ctx, Cp("ÉTÉ"));
    EXPECT_EQ(ctx.lesson.lesson.Line(1), "chaud");
  });
  WriteLessonLines("LONGNAME.OMD", {"huit"});
  Run([](Context& ctx) {
    LoadLesson(ctx, "LONGNAMEXYZ");
    EXPECT_EQ(ctx.lesson.lesson.Line(1), "huit");
  });
}

// A failed load clears the exercise count but not the text, so a count of 0 does not mean that the
// text is empty.
TEST_F(LessonLoad, MissingFileKeepsThePreviousTextWithCountZero) {
  WriteLessonLines("A.OMD", {"texte", "&A"});
  Run([](Context& ctx) {
    LoadLesson(ctx, "A");
    ASSERT_EQ(ctx.lesson.exercises.count, 1);
    LoadLesson(ctx, "ABSENT");
    EXPECT_EQ(ctx.lesson.exercises.count, 0);
    EXPECT_EQ(ctx.lesson.lesson.Line(1), "texte");
    LoadLesson(ctx, "../A");  // never outside the current directory
    EXPECT_EQ(ctx.lesson.exercises.count, 0);
  });
}

TEST_F(LessonLoad, AFileThatCannotBeReadSaysWhy) {
  WriteLessonLines("A.OMD", {"texte", "&A"});
  fs::create_directory("DOSSIER.OMD");
  ASSERT_EQ(::mkfifo("TUBE.OMD", 0644), 0);  // opening it would wait for a writer
  // The link leads to a readable lesson and is still refused: links are reported, not followed.
  fs::create_symlink("A.OMD", "LIEN.OMD");
  Run([](Context& ctx) {
    EXPECT_EQ(LoadLesson(ctx, "A"), FileOutcome::Read);
    EXPECT_EQ(LoadLesson(ctx, "ABSENT"), FileOutcome::Missing);
    EXPECT_EQ(LoadLesson(ctx, "DOSSIER"), FileOutcome::NotRegular);
    EXPECT_EQ(LoadLesson(ctx, "TUBE"), FileOutcome::NotRegular);
    EXPECT_EQ(LoadLesson(ctx, "LIEN"), FileOutcome::Link);
    EXPECT_EQ(ctx.lesson.exercises.count, 0);
    EXPECT_EQ(ctx.lesson.lesson.Line(1), "texte");
  });
}

// 64 MB of a lesson file: only what the largest lesson can use is read.
TEST_F(LessonLoad, AHugeFileIsReadNoFurtherThanTheLargestLesson) {
  WriteLessonLines("GROS.OMD", {"*", "&A", "&Z"});
  fs::resize_file("GROS.OMD", 64u << 20);
  rusage before{}, after{};
  ::getrusage(RUSAGE_SELF, &before);
  Run([](Context& ctx) {
    EXPECT_EQ(LoadLesson(ctx, "GROS"), FileOutcome::Read);
    EXPECT_EQ(ctx.lesson.exercises.count, 1);
    EXPECT_EQ(ctx.lesson.lesson.lineCount, kMaxLessonLines);
  });
  ::getrusage(RUSAGE_SELF, &after);
  // ru_maxrss is a peak that never falls, counted in kilobytes on Linux, so the difference is
  // growth above the earlier peak. The bound is 16 MB, a quarter of the file.
  EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 16 * 1024) << "kilobytes more at the peak";

  const FileContents file = ReadRegularFile("GROS.OMD", kMaxLessonFileBytes);
  EXPECT_EQ(file.outcome, FileOutcome::Read);
  EXPECT_EQ(file.bytes.size(), kMaxLessonFileBytes);
  EXPECT_TRUE(file.tooLong);
  // A file exactly as long as the limit is not too long. This call may take in all 64 MB, so it
  // has to come after the peak is measured.
  EXPECT_FALSE(ReadRegularFile("GROS.OMD", 64u << 20).tooLong);
}

TEST_F(LessonLoad, WrongSignatureIsFatal) {
  WriteBytes("X.OMD", "Autre chose\r\ntexte\r\n");
  auto p = Run([](Context& ctx) { LoadLesson(ctx, "X"); });
  // The exit code is 1 although the function given to Run would end with 0: the load does not
  // return to it.
  EXPECT_EQ(p->ExitCode(), 1);
  EXPECT_EQ(p->Current().Row(1).substr(0, 17), "Fichier incorrect");
}

TEST_F(LessonLoad, ImportReadsAFileWithoutSignatureAsPlainText) {
  WriteBytes("X.OMD", "Premiere ligne\r\nDeux\r\n");
  auto p = Run([](Context& ctx) {
    ImportLesson(ctx, "X");
    EXPECT_EQ(ctx.lesson.lesson.Line(1), "Premiere ligne");
    EXPECT_EQ(ctx.lesson.lesson.Line(2), "Deux");
    EXPECT_EQ(ctx.lesson.lesson.Line(3), "&Z");
    EXPECT_TRUE(
        static_cast<ScriptedPlatform&>(ctx.platform).Current().Contains(" texte importé ... "));
  });
  EXPECT_EQ(p->ExitCode(), 0);
  // The import message accounts for 500 ms of scripted time. A signed file takes the plain load
  // path and adds none, which the test of a signed import relies on.
  EXPECT_EQ(p->ElapsedMs(), 500);
}

TEST_F(LessonLoad, ImportReadsAUtf8TextWithLfOrCrLfLines) {
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"LF", "Zoé a vu l'École.\nDeux élèves\n"},
      {"CR LF", "Zoé a vu l'École.\r\nDeux élèves"},
      {"a byte-order mark", "\xEF\xBB\xBFZoé a vu l'École.\nDeux élèves\r\n"},
  };
  for (const auto& c : cases) {
    WriteBytes("X.OMD", c.bytes);
    Run([&](Context& ctx) {
      ImportLesson(ctx, "X");
      EXPECT_EQ(ctx.lesson.lesson.Line(1), Cp("Zoé a vu l'École.")) << c.name;
      EXPECT_EQ(ctx.lesson.lesson.Line(2), Cp("Deux élèves")) << c.name;
      EXPECT_EQ(ctx.lesson.lesson.Line(3), "&Z") << c.name;
    });
  }
}

TEST_F(LessonLoad, ImportKeepsAnOldCodePage850TextAsItIs) {
  // In code page 850 é is 0x82 and É is 0x90, bytes that cannot begin a character in UTF-8, so
  // this text is not valid UTF-8 and must not be converted.
  WriteBytes("X.OMD", Cp("Zoé a vu l'École.") + "\r\nDeux\r\n");
  Run([](Context& ctx) {
    ImportLesson(ctx, "X");
    EXPECT_EQ(ctx.lesson.lesson.Line(1), Cp("Zoé a vu l'École."));
    EXPECT_EQ(ctx.lesson.lesson.Line(2), "Deux");
  });
}

TEST_F(LessonLoad, ImportOfASignedFileIsALoad) {
  WriteLessonLines("X.OMD", {"un"});
  auto p = Run([](Context& ctx) {
    ImportLesson(ctx, "X");
    EXPECT_EQ(ctx.lesson.lesson.Line(1), "un");
  });
  EXPECT_EQ(p->ElapsedMs(), 0);
}

TEST_F(LessonLoad, PlainBodyWithScrambleStartZero) {
  WriteBytes("P.OMD", std::string("OMBI lesson v1") + "\r\nen clair\r\n");
  Run([](Context& ctx) {
    ctx.settings.lessonFile.scrambleStart = 0;
    LoadLesson(ctx, "P");
    EXPECT_EQ(ctx.lesson.lesson.Line(1), "en clair");
  });
}

TEST_F(LessonLoad, WriteThenLoadKeepsEveryByteALineMayHold) {
  // Every byte but CR, which would end the line, in lines of 78 or fewer.
  std::string all;
  for (int b = 0; b < 256; ++b)
    if (b != 13) all += static_cast<char>(b);
  Run([&](Context& ctx) {
    LessonText& t = ctx.lesson.lesson;
    t = LessonText();
    // The 255 bytes make lines of 78, 78, 78 and 21. The first holds a lone LF, which must not
    // split it when it is loaded.
    for (std::size_t at = 0; at < all.size(); at += 78)
      t.SetLine(++t.lineCount, all.substr(at, 78));
    t.SetLine(++t.lineCount, "");
    t.SetLine(++t.lineCount, "&Z");
    const LessonText written = t;
    ASSERT_TRUE(SaveLesson(ctx, "TOUT"));
    // The text must be cleared first: a failed load keeps the previous text, and the comparison
    // below would then pass without anything having been read.
    ctx.lesson.lesson = LessonText();
    LoadLesson(ctx, "TOUT");
    EXPECT_EQ(ctx.lesson.lesson.lineCount, written.lineCount);
    EXPECT_EQ(ctx.lesson.lesson.lines, written.lines);
  });
  const std::string bytes = ReadBytes("TOUT.OMD");
  EXPECT_EQ(bytes.substr(0, 16), "OMBI lesson v1\r\n");
  EXPECT_EQ(bytes.find(all.substr(0, 20)), std::string::npos);  // the body is scrambled
}

TEST_F(LessonLoad, SaveReplacesTheExistingFileOfTheLesson) {
  WriteLessonLines("fable.omd", {"ancien"});
  Run([](Context& ctx) {
    LoadLesson(ctx, "FABLE");
    ctx.lesson.lesson.SetLine(1, "nouveau");
    ASSERT_TRUE(SaveLesson(ctx, "FABLE"));
    EXPECT_FALSE(SaveLesson(ctx, "a/b"));
  });
  // Saving as FABLE has to write to the fable.omd found on disk, or the lesson would exist twice
  // under names that differ only in case.
  EXPECT_FALSE(fs::exists("FABLE.OMD"));
  // Only one line was written at the start. The &Z was added to the text when the list was built
  // on loading, and is saved with it.
  EXPECT_EQ(ReadBytes("fable.omd"),
            LessonFileBytes(LessonOf({"nouveau", "&Z"}), StandardLessonFileSettings()));
  int files = 0;
  for (const auto& e : fs::directory_iterator(".")) files += e.is_regular_file();
  EXPECT_EQ(files, 1);  // no temporary file left behind
}

TEST_F(LessonLoad, FailedWriteReportsFailureAndLeavesNothingBehind) {
  fs::create_directory("F.OMD");  // a directory in the way of the rename
  LessonText t;
  t.SetLine(++t.lineCount, "nouveau");
  EXPECT_FALSE(WriteLessonFile("F.OMD", t, StandardLessonFileSettings()));
  EXPECT_FALSE(WriteLessonFile("absent/F.OMD", t, StandardLessonFileSettings()));
  EXPECT_TRUE(fs::is_directory("F.OMD"));
  // Counts entries of every type, so a leftover temporary file would show beside the directory.
  int entries = 0;
  for (const auto& e : fs::directory_iterator(".")) entries += !e.path().empty();
  EXPECT_EQ(entries, 1);
}

}  // namespace
}  // namespace ombi
