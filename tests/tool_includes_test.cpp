// The include-rule check, run on small trees of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"
#include "tests/support/Tmux.h"

namespace ombi {
namespace {

namespace fs = std::filesystem;

// One including file with one include line, and the exact answer expected from the check.
struct IncludeCase {
  const char* file;      // the including file
  const char* included;  // what it includes
  const char* broken;    // the check's line for it; nullptr when the include is allowed
};

// Folder pairs on both sides of the rules. The folder nearest the file decides: tools and
// tools/results are separate, and neither may include the other. shared/Context.h is open to
// editor and shared/screen but closed to shared/platform. The number 1 in each answer is the line
// of the include, as Plant writes just that line.
const IncludeCase kCases[] = {
    {"editor/A.cpp", "editor/B.h", nullptr},
    {"editor/A.cpp", "shared/engine/E.h", nullptr},
    {"editor/A.cpp", "shared/Context.h", nullptr},
    {"editor/A.cpp", "student/S.h", "editor/A.cpp:1: editor may not include student/S.h"},
    {"viewer/A.cpp", "student/S.h", "viewer/A.cpp:1: viewer may not include student/S.h"},
    {"tools/results/A.cpp", "tools/T.h",
     "tools/results/A.cpp:1: tools/results may not include tools/T.h"},
    {"tools/A.cpp", "tools/results/R.h", "tools/A.cpp:1: tools may not include tools/results/R.h"},
    {"web/A.cpp", "editor/B.h", "web/A.cpp:1: web may not include editor/B.h"},
    {"shared/screen/A.cpp", "shared/platform/P.h", nullptr},
    {"shared/screen/A.cpp", "shared/Context.h", nullptr},
    {"shared/platform/A.cpp", "shared/Context.h",
     "shared/platform/A.cpp:1: shared/platform may not include shared/Context.h"},
    {"shared/answer/A.cpp", "shared/engine/E.h",
     "shared/answer/A.cpp:1: shared/answer may not include shared/engine/E.h"},
    {"shared/lesson/A.cpp", "shared/text/T.h", nullptr},
    {"shared/lesson/A.cpp", "shared/screen/W.h",
     "shared/lesson/A.cpp:1: shared/lesson may not include shared/screen/W.h"},
    {"shared/engine/A.cpp", "shared/lesson/L.h", nullptr},
    {"shared/engine/A.cpp", "shared/classroom/C.h",
     "shared/engine/A.cpp:1: shared/engine may not include shared/classroom/C.h"},
    {"shared/classroom/A.cpp", "shared/engine/E.h", nullptr},
    {"shared/classroom/A.cpp", "student/S.h",
     "shared/classroom/A.cpp:1: shared/classroom may not include student/S.h"},
    {"shared/tool/A.cpp", "shared/lesson/L.h", nullptr},
    {"shared/tool/A.cpp", "shared/screen/W.h",
     "shared/tool/A.cpp:1: shared/tool may not include shared/screen/W.h"},
    // A folder of shared/ without a rule may include nothing outside itself.
    {"shared/newlayer/A.cpp", "shared/platform/P.h",
     "shared/newlayer/A.cpp:1: shared/newlayer may not include shared/platform/P.h"},
    // Tests and includes beside the including file are not checked.
    {"tests/A.cpp", "student/S.h", nullptr},
    {"editor/A.cpp", "B.inc", nullptr},
};

// Each test builds its tree with relative paths in a temporary directory, so that the check sees
// nothing but what the test has planted.
class IncludeRules : public support::TempDirTest {
 protected:
  // Runs the check on the current directory.
  std::string Check(int& status) {
    // The script comes from the source tree, while the dot passed to it names the directory to be
    // checked. Its error stream is merged into the output, so an expected empty output also rules
    // out error messages.
    const std::string script = std::string(OMBI_SOURCE_DIR) + "/tools/check_includes.sh";
    return support::Sh("sh " + support::Quote(script) + " . 2>&1", &status);
  }

  // Writes only the including file. The included one is never created, so the check has to judge
  // by the path in the include line, not by a file it finds.
  void Plant(const IncludeCase& c) {
    fs::create_directories(fs::path(c.file).parent_path());
    WriteBytes(c.file, std::string("#include \"") + c.included + "\"\n");
  }
};

TEST_F(IncludeRules, EachIncludeIsAllowedOrNamedAsBroken) {
  for (const IncludeCase& c : kCases) {
    // What an earlier case planted has to go, or its broken include would be listed again and the
    // exact comparison would fail. The student folder may stay, because no case plants a file
    // there and its own file is written anew each time.
    fs::remove_all("editor");
    fs::remove_all("viewer");
    fs::remove_all("tools");
    fs::remove_all("web");
    fs::remove_all("shared");
    fs::remove_all("tests");
    Plant(c);
    // A second, allowed file, so that the folder list is never empty.
    fs::create_directories("student");
    WriteBytes("student/Z.cpp", "#include \"shared/platform/P.h\"\n");
    int status = -1;
    const std::string out = Check(status);
    // A broken rule gives status 1 and exactly one line; an allowed include gives status 0 and no
    // output at all.
    if (c.broken) {
      EXPECT_EQ(status, 1) << c.file << " -> " << c.included;
      EXPECT_EQ(out, std::string(c.broken) + "\n");
    } else {
      EXPECT_EQ(status, 0) << c.file << " -> " << c.included << ": " << out;
      EXPECT_EQ(out, "");
    }
  }
}

// Checks that the search goes on after the first broken include, within a file and across folders,
// and that several of them still give the single status 1.
TEST_F(IncludeRules, EveryBrokenIncludeOfATreeIsListed) {
  fs::create_directories("editor");
  fs::create_directories("shared/answer");
  WriteBytes("editor/A.cpp",
             "#include \"student/S.h\"\n"
             "#include \"editor/B.h\"\n"
             "  #  include \"viewer/V.h\"  // spaced\n");
  WriteBytes("shared/answer/A.cpp", "#include \"shared/engine/E.h\"\n");
  int status = -1;
  const std::string out = Check(status);
  EXPECT_EQ(status, 1);
  // The whole text is compared, so the order matters too: by line within editor/A.cpp, then the
  // file under shared.
  EXPECT_EQ(out,
            "editor/A.cpp:1: editor may not include student/S.h\n"
            "editor/A.cpp:3: editor may not include viewer/V.h\n"
            "shared/answer/A.cpp:1: shared/answer may not include shared/engine/E.h\n");
}

// Nothing is planted here. Status 2 keeps a run that found nothing to check apart from both a good
// tree, 0, and a broken rule, 1, so a wrong directory cannot pass as success.
TEST_F(IncludeRules, ATreeWithoutSourceFoldersIsAnError) {
  int status = -1;
  const std::string out = Check(status);
  EXPECT_EQ(status, 2);
  EXPECT_NE(out.find("no source folder"), std::string::npos) << out;
}

}  // namespace
}  // namespace ombi
