#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "shared/lesson/LessonWriter.h"
#include "tests/support/TempDir.h"

namespace ombi {
namespace {

namespace fs = std::filesystem;

class LessonWriter : public support::TempDirTest {};

TEST_F(LessonWriter, ReplacedLessonKeepsItsPermissions) {
  WriteBytes("FABLE.OMD", "ancien");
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
  EXPECT_EQ(files, 1);
}

}  // namespace
}  // namespace ombi
