// The programs under ombiweb draw in the 16 colours, which the page maps to
// the PC's palette: a 24-bit colour costs three to four times the bytes of
// each colour change, for the same picture.
#include <gtest/gtest.h>

#include <regex>

#include "tests/support/WebServerTest.h"

namespace ombi::webtest {
namespace {

class WebColours : public WebServerTest {
 protected:
  // No 24-bit colour anywhere in what was sent, and the 16-colour codes
  // there instead (a background and a foreground at least).
  static void ExpectSixteenColours(const std::string& out) {
    EXPECT_EQ(out.find("38;2;"), std::string::npos);
    EXPECT_EQ(out.find("48;2;"), std::string::npos);
    EXPECT_TRUE(std::regex_search(out, std::regex("\x1b\\[([0-9]+;)*4[0-7](;[0-9]+)*m")));
    EXPECT_TRUE(std::regex_search(out, std::regex("\x1b\\[([0-9]+;)*[39][0-7](;[0-9]+)*m")));
  }
};

TEST_F(WebColours, APupilsSessionSendsNo24BitColour) {
  AddLesson("FABLES");
  AddLesson("STATION");
  Start();
  WsClient ws;
  ASSERT_TRUE(ws.Connect(port(), "/ws"));
  ASSERT_TRUE(ws.WaitForText("[ENTREE]")) << ws.Screen().All();
  ws.SendKeys("\r");
  ASSERT_TRUE(ws.WaitForText("Eleve : ")) << ws.Screen().All();
  ws.SendKeys("demo\r");
  ASSERT_TRUE(ws.WaitForText("Sélectionner la leçon")) << ws.Screen().All();
  // The picker's bar moved, a lesson opened: colour changes after the first
  // screen.
  ws.SendKeys("\x1b[B");
  ws.SendKeys("\r");
  ASSERT_TRUE(ws.WaitForText("Commencer")) << ws.Screen().All();
  ExpectSixteenColours(ws.Output());
}

TEST_F(WebColours, TheTeachersProgramsSendNo24BitColour) {
  Start();
  const std::string cookie = Login();
  const struct {
    const char* target;
    const char* text;
  } programs[] = {{"/teacher/ws/ombitut", "tuteur"}, {"/teacher/ws/ombiedit", "éditeur"}};
  for (const auto& p : programs) {
    WsClient ws;
    ASSERT_TRUE(ws.Connect(port(), p.target, cookie)) << p.target;
    ASSERT_TRUE(ws.WaitForText(p.text)) << ws.Screen().All();
    SCOPED_TRACE(p.target);
    ExpectSixteenColours(ws.Output());
  }
}

}  // namespace
}  // namespace ombi::webtest
