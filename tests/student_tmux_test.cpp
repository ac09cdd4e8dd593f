// `make run` on a real terminal: its own tmux server starts the demo
// classroom and reads the pane back; only that server is ended.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "tests/support/TempDir.h"
#include "tests/support/Tmux.h"

namespace ombi {
namespace {

using support::Quote;
using support::ReadBytes;
using support::Tmux;

TEST(StudentTmux, MakeRunReachesTheNamePromptOfTheDemo) {
  if (std::system("command -v tmux >/dev/null 2>&1 && command -v make >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "tmux or make is not installed (tools/setup.sh installs them)";
  namespace fs = std::filesystem;
  Tmux tmux(201);
  // A copy of what `make run` uses, with the lesson sources only: the source
  // tree is left alone and make has to pack the lessons itself.
  const fs::path src(OMBI_SOURCE_DIR), root(tmux.Dir());
  fs::create_directories(root / "tools");
  fs::create_directories(root / "demo");
  fs::copy_file(src / "Makefile", root / "Makefile");
  fs::copy_file(src / "tools" / "pack_demo.sh", root / "tools" / "pack_demo.sh");
  fs::copy(src / "demo" / "src", root / "demo" / "src", fs::copy_options::recursive);
  // "-o build": the programs are built already and a test never builds them.
  tmux.Line("make -s -C " + Quote(root.string()) + " -o build run BUILD=" + Quote(OMBI_BINARY_DIR) +
            "; echo make-'ended'");  // quoted: the typed line must not match
  const std::string title = tmux.WaitFor("O.M.B.I");
  ASSERT_NE(title.find("O.M.B.I"), std::string::npos) << title;
  EXPECT_NE(title.find("[ENTREE]"), std::string::npos) << title;
  tmux.Keys("Enter");
  const std::string prompt = tmux.WaitFor("Eleve : ");
  EXPECT_NE(prompt.find("Eleve : "), std::string::npos) << prompt;
  // A name leads to the demo's lessons in the picker.
  tmux.Answer("demo");
  const std::string picker = tmux.WaitFor("STATION");
  EXPECT_NE(picker.find("Sélectionner la leçon"), std::string::npos) << picker;
  EXPECT_NE(picker.find("FABLES"), std::string::npos) << picker;
  EXPECT_NE(picker.find("CHAPERON"), std::string::npos) << picker;
  EXPECT_NE(picker.find("STATION"), std::string::npos) << picker;
  // Escape, then "Fin": the program ends without writing anything.
  tmux.Keys("Escape");
  tmux.WaitFor("Commencer");
  tmux.Keys("f");
  const std::string end = tmux.WaitFor("make-ended");
  EXPECT_NE(end.find("make-ended"), std::string::npos) << end;
  EXPECT_NE(picker.find(" DEMO "), std::string::npos) << picker;  // the status line
  EXPECT_FALSE(fs::exists(root / "demo" / "DEMO.ELV"));
  // The lessons were packed in the copy, the same as the source tree's.
  for (const char* name : {"FABLES", "CHAPERON", "STATION"})
    EXPECT_EQ(ReadBytes(root / "demo" / (std::string(name) + ".OMD")),
              ReadBytes(src / "demo" / (std::string(name) + ".OMD")))
        << name;
}

TEST(StudentTmux, TerminationRequestKeepsThePlayedResults) {
  NEED_TMUX();
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("ombi_term_" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::copy_file(fs::path(OMBI_SOURCE_DIR) / "demo" / "STATION.OMD", dir / "STATION.OMD");
  {
    Tmux tmux(202);
    tmux.Line("cd " + Quote(dir.string()) + " && exec " + Quote(std::string(OMBI_BINARY_DIR)) +
              "/ombi");
    tmux.WaitFor("[ENTREE]");
    tmux.Keys("Enter");
    tmux.WaitFor("Eleve : ");
    tmux.Answer("tom");
    tmux.WaitFor("STATION");
    tmux.Keys("Enter");
    tmux.WaitFor("Commencer");
    // Exercise 1 with the picker: the reading, Escape, [ENTREE].
    tmux.Keys("e");
    tmux.WaitFor("[ECHAP]");
    tmux.Keys("Enter");
    // Escape shows the rest of the text at once. The reading drops keys
    // after each word, so an Escape typed in that instant is lost: it is
    // typed again until the reading's own [ENTREE] button shows, drawn once
    // the whole text is there (an Escape more is ignored by that button).
    tmux.WaitFor("1 · LECTURE");
    const std::string button = "║  [ENTREE] │";
    std::string read;
    for (int i = 0; i < 5 && read.find(button) == std::string::npos; ++i) {
      tmux.Keys("Escape");
      support::WaitUntil([&] { return (read = tmux.Capture()).find(button) != std::string::npos; },
                         10000);
    }
    ASSERT_NE(read.find(button), std::string::npos) << read;
    EXPECT_NE(read.find("Thank you for the advice !"), std::string::npos) << read;
    tmux.Keys("Enter");
    // Back in the picker, with the reading's passage counted.
    const std::string again = tmux.WaitFor("1 : LECTURE                 1");
    ASSERT_NE(again.find("[ECHAP]"), std::string::npos) << again;
    ASSERT_GT(tmux.PanePid(), 0);
    ASSERT_EQ(kill(tmux.PanePid(), SIGTERM), 0);
    EXPECT_TRUE(tmux.WaitEnded());
  }
  std::ifstream in(dir / "TOM.ELV", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_EQ(bytes.size(), 1920u);
  EXPECT_EQ(bytes.substr(0, 8), std::string("\x07") + "STATION");
  EXPECT_EQ(bytes[13], 1);  // exercise 1: one passage
  EXPECT_FALSE(fs::exists(dir / "OMBI.SCO"));
  fs::remove_all(dir);
}

}  // namespace
}  // namespace ombi
