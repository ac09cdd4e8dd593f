// A pupil's session through the real server: the page's WebSocket gets the
// student program's screens, its keys reach the program, and the end of
// either side is handled as a terminal's would be.
#include <gtest/gtest.h>

#include "tests/support/WebServerTest.h"

namespace ombi::webtest {
namespace {

class WebPupil : public WebServerTest {
 protected:
  // From the title screen through the name to the lesson picker.
  void ReachPicker(WsClient& ws, const std::string& name) {
    ASSERT_TRUE(ws.Connect(port(), "/ws"));
    ASSERT_TRUE(ws.WaitForText("O.M.B.I")) << ws.Screen().All();
    ASSERT_TRUE(ws.WaitForText("[ENTREE]")) << ws.Screen().All();
    ws.SendKeys("\r");
    ASSERT_TRUE(ws.WaitForText("Eleve : ")) << ws.Screen().All();
    // The name and its Enter in one message: the answer field takes keys
    // that arrive together, and drops keys typed while it is busy.
    ws.SendKeys(name + "\r");
    ASSERT_TRUE(ws.WaitForText("Sélectionner la leçon")) << ws.Screen().All();
  }

  // Plays the reading of the STATION lesson's first exercise once.
  void PlayFirstExercise(WsClient& ws) {
    ASSERT_TRUE(ws.WaitForText("STATION")) << ws.Screen().All();
    ws.SendKeys("\r");
    ASSERT_TRUE(ws.WaitForText("Commencer")) << ws.Screen().All();
    ws.SendKeys("e");
    ASSERT_TRUE(ws.WaitForText("[ECHAP]")) << ws.Screen().All();
    ws.SendKeys("\r");
    // Escape shows the rest of the text at once. The reading drops keys
    // after each word, so an Escape typed in that instant is lost: it is
    // typed again until the reading's own [ENTREE] button shows, drawn once
    // the whole text is there (an Escape more is ignored by that button).
    ASSERT_TRUE(ws.WaitForText("1 · LECTURE")) << ws.Screen().All();
    const std::string button = "║  [ENTREE] │";
    for (int i = 0; i < 5 && !ws.Screen().Shows(button); ++i) {
      ws.SendKeys("\x1b");
      ws.WaitFor([&] { return ws.Screen().Shows(button); }, 10000);
    }
    ASSERT_TRUE(ws.Screen().Shows(button)) << ws.Screen().All();
    EXPECT_TRUE(ws.Screen().Shows("Thank you for the advice !")) << ws.Screen().All();
    ws.SendKeys("\r");
    // Back in the picker, with the reading's passage counted.
    ASSERT_TRUE(ws.WaitForText("1 : LECTURE                 1")) << ws.Screen().All();
    ASSERT_TRUE(ws.Screen().Shows("[ECHAP]")) << ws.Screen().All();
  }

  void ExpectOnePassageOfStation(const fs::path& file) {
    ASSERT_TRUE(WaitForFile(file, 1920)) << log();
    const std::string bytes = ReadBytes(file);
    EXPECT_EQ(bytes.substr(0, 8), std::string("\x07") + "STATION");
    EXPECT_EQ(bytes[13], 1);  // exercise 1: one passage
  }
};

TEST_F(WebPupil, TitleScreenThenANameReachesTheLessonPicker) {
  for (const char* l : {"FABLES", "CHAPERON", "STATION"}) AddLesson(l);
  Start();
  WsClient ws;
  ReachPicker(ws, "demo");
  const vt::VtScreen& s = ws.Screen();
  EXPECT_TRUE(s.Shows("FABLES")) << s.All();
  EXPECT_TRUE(s.Shows("CHAPERON")) << s.All();
  EXPECT_TRUE(s.Shows("STATION")) << s.All();
  EXPECT_TRUE(s.Shows(" DEMO ")) << s.All();  // the status line
  // The program runs in the classroom, under its own name and no argument.
  const auto kids = server_->Children();
  ASSERT_EQ(kids.size(), 1u);
  EXPECT_EQ(CommandLineOf(kids[0]), "ombi");
  EXPECT_EQ(ExecutableOf(kids[0]), fs::canonical(std::string(OMBI_BINARY_DIR) + "/ombi"));
}

// The page goes, with a close frame or with the connection cut: either way
// the program gets a hang-up and writes the pupil's results.
class WebPupilLeaves : public WebPupil, public ::testing::WithParamInterface<bool> {};

TEST_P(WebPupilLeaves, ThePupilsResultsAreWritten) {
  AddLesson("STATION");
  Start();
  {
    WsClient ws;
    ReachPicker(ws, "tom");
    PlayFirstExercise(ws);
    EXPECT_FALSE(fs::exists(room() / "TOM.ELV"));
    if (GetParam())
      ws.Close();
    else
      ws.Drop();
  }
  ExpectOnePassageOfStation(room() / "TOM.ELV");
  EXPECT_TRUE(NoProgramLeft()) << log();
  EXPECT_NE(log().find("page closed: hung up"), std::string::npos) << log();
  EXPECT_FALSE(fs::exists(room() / "OMBI.SCO"));
}

INSTANTIATE_TEST_SUITE_P(CloseOrCut, WebPupilLeaves, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Closed" : "Cut"; });

TEST_F(WebPupil, StoppingTheServerWritesTheOpenLessonsResults) {
  AddLesson("STATION");
  Start();
  WsClient ws;
  ReachPicker(ws, "lea");
  PlayFirstExercise(ws);
  const int status = server_->Stop();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  ExpectOnePassageOfStation(room() / "LEA.ELV");
  EXPECT_TRUE(ws.WaitClosed());
  ASSERT_FALSE(ws.Words().empty());
  EXPECT_EQ(ws.Words().back(), "shutdown");
}

TEST_F(WebPupil, TheProgramsEndIsToldToThePage) {
  AddLesson("STATION");
  Start();
  WsClient ws;
  ReachPicker(ws, "zoe");
  // Escape leaves the picker; "Fin" ends the program.
  ws.SendKeys("\x1b");
  ASSERT_TRUE(ws.WaitForText("Commencer")) << ws.Screen().All();
  ws.SendKeys("f");
  ASSERT_TRUE(ws.WaitClosed()) << ws.Screen().All();
  ASSERT_FALSE(ws.Words().empty());
  EXPECT_EQ(ws.Words().back(), "exit 0");
  EXPECT_TRUE(NoProgramLeft()) << log();
  EXPECT_NE(log().find("ended, exit 0"), std::string::npos) << log();
}

TEST_F(WebPupil, TheTerminalsSizeFollowsThePage) {
  Start();
  WsClient ws;
  ASSERT_TRUE(ws.Connect(port(), "/ws"));
  ASSERT_TRUE(ws.WaitForText("[ENTREE]")) << ws.Screen().All();
  ws.SendText("resize 60 20");
  ASSERT_TRUE(ws.WaitForText("Agrandir la fenêtre à 80 x 25")) << ws.Screen().All();
  ws.SendText("resize 80 25");
  ASSERT_TRUE(ws.WaitFor([&] { return !ws.Screen().Shows("Agrandir"); })) << ws.Screen().All();
  EXPECT_TRUE(ws.WaitForText("[ENTREE]")) << ws.Screen().All();
  // A size past the limits or a command it does not know changes nothing.
  ws.SendText("resize 0 25");
  ws.SendText("resize 80 25; rm -rf /");
  ws.SendText("run /bin/sh");
  ws.WaitFor([] { return false; }, 300);
  EXPECT_TRUE(ws.Screen().Shows("[ENTREE]")) << ws.Screen().All();
  EXPECT_FALSE(ws.Closed());
  EXPECT_EQ(server_->Children().size(), 1u);
}

}  // namespace
}  // namespace ombi::webtest
