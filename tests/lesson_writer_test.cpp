/*
 * Pins the bytes of a lesson file, then what writing one leaves on disk. The disk tests compare
 * against LessonFileBytes, so they rest on the format test before them.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "shared/lesson/LessonWriter.h"
#include "shared/lesson/Scramble.h"
#include "tests/support/LessonFiles.h"
#include "tests/support/TempDir.h"

namespace ombi {
namespace {

namespace fs = std::filesystem;

// The tests use bare file names and count the files in ".", so the current directory must be their
// own and empty at the start.
class LessonWriter : public support::TempDirTest {};

// The file format spelled out: the lesson fixtures of the other tests are
// written by LessonFileBytes, so it is pinned here against the format itself.
TEST(LessonFileBytes, SignatureThenEveryLineWithCrLfScrambled) {
  const LessonFileSettings s = StandardLessonFileSettings();
  // Fourteen characters and CR LF put the first body byte at index 16; the signature itself is not
  // scrambled.
  EXPECT_EQ(s.signature, "OMBI lesson v1");
  EXPECT_EQ(s.scrambleStart, 20301);
  struct Case {
    std::vector<std::string> lines;
    std::string body;
  };
  // No lines and one empty line differ: the latter still writes its CR LF.
  const Case cases[] = {
      {{}, ""},
      {{""}, "\r\n"},
      {{"Le corbeau", "*", "&A", "&Z"}, "Le corbeau\r\n*\r\n&A\r\n&Z\r\n"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LessonFileBytes(support::LessonOf(c.lines), s),
              "OMBI lesson v1\r\n" + ScrambleBytes(c.body, 20301))
        << c.body;
  // The first body byte uses the counter 20302 (0x4F4E): k = (37 * 0x4E + 101) mod 256 = 0xAB.
  EXPECT_EQ(static_cast<uint8_t>(LessonFileBytes(support::LessonOf({"A"}), s)[16]), 0xAB - 'A');
}

TEST_F(LessonWriter, ReplacedLessonKeepsItsPermissions) {
  WriteBytes("FABLE.OMD", "ancien");
  // 0640 differs from the 0644 a new lesson gets, so the result shows that the old file's mode was
  // carried over.
  fs::permissions("FABLE.OMD",
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);  // 0640
  LessonText t;
  t.SetLine(++t.lineCount, "nouveau");
  ASSERT_TRUE(WriteLessonFile("FABLE.OMD", t, StandardLessonFileSettings()));
  struct stat st {};
  ASSERT_EQ(::stat("FABLE.OMD", &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(ReadBytes("FABLE.OMD"), LessonFileBytes(t, StandardLessonFileSettings()));
}

TEST_F(LessonWriter, NewLessonIsReadableByTheClass) {
  LessonText t;
  t.SetLine(++t.lineCount, "texte");
  ASSERT_TRUE(WriteLessonFile("NEUF.OMD", t, StandardLessonFileSettings()));
  struct stat st {};
  ASSERT_EQ(::stat("NEUF.OMD", &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0644u);
  int files = 0;
  for (const auto& e : fs::directory_iterator(".")) files += e.is_regular_file();
  // A working file left beside the lesson would raise this count.
  EXPECT_EQ(files, 1);
}

}  // namespace
}  // namespace ombi
