// Each classroom write, killed (SIGKILL) at random moments, leaves its file
// whole: the old version or the new one, never a mix or a cut.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "editor/EditorContext.h"
#include "editor/LessonRecovery.h"
#include "shared/classroom/BestScores.h"
#include "shared/classroom/StudentFile.h"
#include "shared/classroom/StudentRecords.h"
#include "shared/engine/LessonLoad.h"
#include "shared/lesson/FileBytes.h"
#include "shared/lesson/FileLock.h"
#include "shared/lesson/LessonWriter.h"
#include "student/StudentContext.h"
#include "tests/support/LessonFiles.h"
#include "tests/support/Scenario.h"
#include "tests/support/TempDir.h"

namespace ombi {
namespace {

namespace fs = std::filesystem;

constexpr int kKills = 50;
constexpr int kVersions = 4;

// Version v of a lesson: sizes from a few lines to the largest lesson.
std::vector<std::string> LessonVersion(int v) {
  static constexpr int kLines[kVersions] = {3, 400, 120, 260};
  std::vector<std::string> lines;
  for (int i = 1; i < kLines[v]; ++i)
    lines.push_back("Version " + std::to_string(v) + ", ligne " + std::to_string(i) + " " +
                    std::string(50, static_cast<char>('a' + v)));
  lines.push_back("*");
  return lines;
}

std::string LessonVersionBytes(int v) {
  return LessonFileBytes(support::LessonOf(LessonVersion(v)), StandardLessonFileSettings());
}

StudentRecord RecordVersion(int v) {
  StudentRecord r;
  for (int k = 1; k <= kLessonRecords; ++k) {
    LessonRecord& rec = r.Lesson(k);
    rec.name = "LECON" + std::to_string(v);
    for (int i = 1; i <= kResultSlots; ++i) {
      rec.Slot(i).code = "A";
      rec.Slot(i).passages = static_cast<uint8_t>(v + 1);
      rec.Slot(i).score = static_cast<int16_t>(100 * v + i);
    }
  }
  return r;
}

// The versions a file may show: the one there before the child started and
// those it writes.
using Versions = std::vector<std::string>;

// Runs write(n) for n = 0, 1, 2 ... in a child process on a fresh context
// of type Ctx, and kills the child at a random moment once it has begun
// writing; check() looks at the files after each kill. Then what the kills
// left beside the files written must be temporary files only, which the next
// program removes (their locks free): at least one kill must have cut a write.
template <class Ctx>
void KillWhileWriting(const std::vector<std::string>& files,
                      const std::function<void(Ctx&, int)>& write,
                      const std::function<void()>& check) {
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> pause(0, 4000);  // microseconds
  const auto written = [&](std::string_view name) {
    return std::find(files.begin(), files.end(), name) != files.end();
  };
  int cut = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(ready[0]);
      ScriptedPlatform p{Script()};
      support::RunScene<Ctx>(p, {}, [&](Ctx& ctx) {
        for (int n = 0;; ++n) {
          write(ctx, n);
          if (n == 0) {
            // The parent's clock starts once writing is under way.
            const char c = 1;
            (void)!::write(ready[1], &c, 1);
          }
        }
      });
      ::_exit(0);
    }
    ::close(ready[1]);
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ::close(ready[0]);
    ::usleep(static_cast<useconds_t>(pause(random)));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    check();
    if (::testing::Test::HasFatalFailure()) return;
    cut += RemoveStaleTemporaryFiles(".", written);
  }
  EXPECT_GT(cut, 0);
  for (const auto& e : fs::directory_iterator(".")) {
    const std::string name = e.path().filename().string();
    EXPECT_TRUE(written(name) || name.ends_with(".lock")) << name;
  }
}

class ClassroomKill : public support::TempDirTest {
 protected:
  static void ExpectOneOf(const std::string& file, const Versions& versions) {
    const std::string bytes = support::ReadBytes(file);
    int found = -1;
    for (std::size_t v = 0; v < versions.size(); ++v)
      if (bytes == versions[v]) found = static_cast<int>(v);
    ASSERT_GE(found, 0) << file << " is neither version: " << bytes.size() << " bytes";
  }
};

TEST_F(ClassroomKill, AResultsFileIsAlwaysOneWholeRecord) {
  Versions versions;
  for (int v = 0; v < kVersions; ++v) versions.push_back(EncodeStudentRecord(RecordVersion(v)));
  WriteBytes("LOU.ELV", versions[0]);
  KillWhileWriting<StudentContext>(
      {"LOU.ELV"},
      [](StudentContext& ctx, int n) {
        ctx.student.record = RecordVersion(1 + n % (kVersions - 1));
        WriteStudentFile(ctx, ctx.student, "LOU");
      },
      [&] { ExpectOneOf("LOU.ELV", versions); });
}

TEST_F(ClassroomKill, ASavedLessonIsAlwaysOneWholeLesson) {
  Versions versions;
  for (int v = 0; v < kVersions; ++v) versions.push_back(LessonVersionBytes(v));
  WriteBytes("FABLE.OMD", versions[0]);
  KillWhileWriting<EditorContext>(
      {"FABLE.OMD"},
      [](EditorContext& ctx, int n) {
        ctx.lesson.lesson = support::LessonOf(LessonVersion(1 + n % (kVersions - 1)));
        SaveLesson(ctx, "FABLE");
      },
      [&] { ExpectOneOf("FABLE.OMD", versions); });
}

TEST_F(ClassroomKill, ARecoveryFileIsAlwaysOneWholeLessonAndTheLessonsLockGoesFree) {
  Versions versions{""};  // not yet written
  for (int v = 1; v < kVersions; ++v) versions.push_back(LessonVersionBytes(v));
  WriteBytes("FABLE.OMD", LessonVersionBytes(0));
  KillWhileWriting<EditorContext>(
      {"FABLE.OMD", "FABLE.OMD.recup"},
      [](EditorContext& ctx, int n) {
        // The editor holds the lesson's lock while it writes its recovery file.
        static TryLockedFile lock(LockFileFor("FABLE.OMD"));
        if (!lock.Held()) ::_exit(3);
        ctx.editor.lessonName = "FABLE";
        ctx.editor.modified = true;
        ctx.lesson.lesson = support::LessonOf(LessonVersion(1 + n % (kVersions - 1)));
        KeepEditsOnHangup(ctx);
      },
      [&] {
        ExpectOneOf("FABLE.OMD.recup", versions);
        EXPECT_EQ(support::ReadBytes("FABLE.OMD"), LessonVersionBytes(0));
        // A killed editor's lock blocks no one.
        EXPECT_TRUE(TryLockedFile(LockFileFor("FABLE.OMD")).Held());
      });
}

TEST_F(ClassroomKill, TheBestScoresFileIsAlwaysOneWholeTable) {
  // Other lessons' lines around, so that the file takes a while to write.
  std::string initial;
  for (int i = 0; i < 200; ++i) initial += NewScoreLine("L" + std::to_string(i)) + "\r\n";
  WriteBytes("OMBI.SCO", initial);
  // Each commit raises LOU's total on FABLE's line by one: the table after
  // total t is the one a single commit of t makes on the first file.
  const auto tableAfter = [&](int total) {
    fs::create_directory("ref");
    support::WriteBytes("ref/OMBI.SCO", initial);
    CommitBestScore("ref/OMBI.SCO", "FABLE", "LOU", "CM1", total, " 5. 3.26", true);
    std::string bytes = support::ReadBytes("ref/OMBI.SCO");
    fs::remove_all("ref");
    return bytes;
  };
  KillWhileWriting<StudentContext>(
      {"OMBI.SCO"},
      [](StudentContext&, int n) {
        CommitBestScore("OMBI.SCO", "FABLE", "LOU", "CM1", n + 1, " 5. 3.26", true);
      },
      [&] {
        const std::string bytes = support::ReadBytes("OMBI.SCO");
        std::string line;
        if (bytes.size() > initial.size()) line = bytes.substr(initial.size(), kScoreLineText);
        const int total = line.empty() ? 0 : ReadScoreEntry(line, 1).total;
        ASSERT_EQ(bytes, total == 0 ? initial : tableAfter(total)) << bytes.size() << " bytes";
      });
}

}  // namespace
}  // namespace ombi
