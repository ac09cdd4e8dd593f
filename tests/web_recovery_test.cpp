// The editor through the real server: a page closed in the middle of an edit
// keeps it for the next opening, and two pages on one lesson do not both edit.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "shared/lesson/LessonWriter.h"
#include "tests/support/LessonFiles.h"
#include "tests/support/WebServerTest.h"

namespace ombi::webtest {
namespace {

const std::vector<std::string> kOld{"Il pleut.", "*", "&A", "&Z", "fin"};
const std::vector<std::string> kNew{"Il vente. Il pleut.", "*", "&A", "&Z", "fin"};

std::string LessonBytes(const std::vector<std::string>& lines) {
  return LessonFileBytes(support::LessonOf(lines), StandardLessonFileSettings());
}

class WebRecovery : public WebServerTest {
 protected:
  void SetUp() override {
    WebServerTest::SetUp();
    support::WriteLessonLines((room() / "FABLE.OMD").string(), kOld);
    Start();
    cookie_ = Login();
  }

  // A new page of the editor, past its title, with FABLE opened from the picker.
  void OpenFable(WsClient& ws) {
    ASSERT_TRUE(ws.Connect(port(), "/teacher/ws/ombiedit", cookie_));
    ASSERT_TRUE(ws.WaitForText("éditeur")) << ws.Screen().All();
    ws.SendKeys("\r");
    PickFable(ws);
  }

  // The picker drops keys typed before it waits: Enter is typed again until
  // the picker is gone.
  static void PickFable(WsClient& ws) {
    ASSERT_TRUE(ws.WaitForText("Sélectionner la leçon")) << ws.Screen().All();
    ASSERT_TRUE(ws.WaitForText("FABLE")) << ws.Screen().All();
    const auto gone = [&] { return !ws.Screen().Shows("Sélectionner la leçon"); };
    for (int i = 0; i < 5 && !gone(); ++i) {
      ws.SendKeys("\r");
      ws.WaitFor(gone, 5000);
    }
    ASSERT_TRUE(gone()) << ws.Screen().All();
  }

  // The menu after a lesson: "Leçon" or "Fin".
  static bool LessonLeft(WsClient& ws) {
    return ws.WaitFor([&] {
      const auto& scr = ws.Screen();
      return scr.Shows("Leçon") && !scr.Shows("Texte") && !scr.Shows("autre éditeur");
    });
  }

  std::string cookie_;
};

TEST_F(WebRecovery, APageClosedWhileTypingKeepsTheEditForTheNextOpening) {
  {
    WsClient ws;
    OpenFable(ws);
    ASSERT_TRUE(ws.WaitForText("Texte")) << ws.Screen().All();
    ws.SendKeys("t");
    ASSERT_TRUE(ws.WaitForText("Tapez le texte")) << ws.Screen().All();
    ws.SendKeys("Il vente. ");
    ASSERT_TRUE(ws.WaitForText("Il vente. Il pleut.")) << ws.Screen().All();
    ws.Close();
  }
  ASSERT_TRUE(NoProgramLeft()) << log();
  EXPECT_EQ(ReadBytes(room() / "FABLE.OMD"), LessonBytes(kOld));
  EXPECT_EQ(ReadBytes(room() / "FABLE.OMD.recup"), LessonBytes(kNew));

  WsClient ws;
  OpenFable(ws);
  ASSERT_TRUE(ws.WaitForText("Modifications non enregistrées retrouvées ; les reprendre (O/N) ?"))
      << ws.Screen().All();
  ws.SendKeys("o");
  ASSERT_TRUE(ws.WaitForText("Texte")) << ws.Screen().All();
  EXPECT_TRUE(ws.Screen().Shows("Il vente. Il pleut.")) << ws.Screen().All();
  ws.SendKeys("f");
  ASSERT_TRUE(LessonLeft(ws)) << ws.Screen().All();
  EXPECT_EQ(ReadBytes(room() / "FABLE.OMD"), LessonBytes(kNew));
  EXPECT_FALSE(fs::exists(room() / "FABLE.OMD.recup"));
}

TEST_F(WebRecovery, ASecondPageOnTheLessonIsToldAndTheLockGoesWithTheFirstPage) {
  auto first = std::make_unique<WsClient>();
  OpenFable(*first);
  ASSERT_TRUE(first->WaitForText("Texte")) << first->Screen().All();

  WsClient second;
  OpenFable(second);
  ASSERT_TRUE(second.WaitForText("Leçon ouverte dans un autre éditeur ; la consulter (O/N) ?"))
      << second.Screen().All();
  second.SendKeys("n");
  ASSERT_TRUE(LessonLeft(second)) << second.Screen().All();

  // The first page is closed: its editor ends and the lesson is free.
  first->Close();
  first.reset();
  for (int i = 0; i < 100 && server_->Children().size() > 1; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  ASSERT_EQ(server_->Children().size(), 1u);
  second.SendKeys("l");
  PickFable(second);
  ASSERT_TRUE(second.WaitForText("Texte")) << second.Screen().All();
  EXPECT_FALSE(second.Screen().Shows("autre éditeur")) << second.Screen().All();
}

}  // namespace
}  // namespace ombi::webtest
