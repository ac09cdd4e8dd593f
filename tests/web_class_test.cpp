// The class page of ombiweb on a generated class: behind the teacher's
// login, its numbers those of ombiresults, its downloads ombiresults' bytes.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "shared/platform/Cp850.h"
#include "tests/support/GeneratedClass.h"
#include "tests/support/WebServerTest.h"
#include "web/ClassPage.h"
#include "web/ClassRoute.h"

namespace ombi::webtest {
namespace {

using Cells = support::GridCells;
using support::ResultsToolOutput;

// The text between the first from and the next to after at; at moves past
// it. Empty when there is none.
std::string Between(const std::string& text, std::size_t& at, const std::string& from,
                    const std::string& to) {
  // at doubles as the failure signal: it becomes npos, which callers must test, since an empty
  // return can also mean that nothing stood between the marks. In "a(12)b" with the marks "(" and
  // ")", a is 1 and b is 4, so at becomes 5 and the result is "12".
  const std::size_t a = text.find(from, at);
  // When from is missing, b becomes npos as well, without a search from npos plus a length, which
  // would wrap round to the start of the text.
  const std::size_t b = a == std::string::npos ? a : text.find(to, a + from.size());
  if (b == std::string::npos) {
    at = std::string::npos;
    return {};
  }
  at = b + to.size();
  return text.substr(a + from.size(), b - a - from.size());
}

// The grid's cells as the page draws them, and its pupils in order.
Cells GridOfPage(const std::string& html, std::vector<std::string>& pupils) {
  std::vector<std::string> lessons;
  // Only the table's head is searched, so the links of the pupils' rows cannot be taken for
  // lessons.
  const std::string head = html.substr(0, html.find("</thead>"));
  for (std::size_t at = 0; at != std::string::npos;) {
    const std::string th = Between(head, at, "<th><a href=\"", "</a></th>");
    if (at != std::string::npos) lessons.push_back(th.substr(th.find("\">") + 2));
  }
  Cells cells;
  for (std::size_t at = 0; at != std::string::npos;) {
    const std::string row = Between(html, at, "<tr><th class=\"name\"><a href=\"", "</tr>");
    if (at == std::string::npos) break;
    std::size_t in = 0;
    const std::string name = Between(row, in, "\">", "</a>");
    pupils.push_back(name);
    std::size_t n = 0;
    // n counts cells without a total too, because it is the column that picks the lesson.
    for (; in != std::string::npos; ++n) {
      const std::string td = Between(row, in, "<td", "</td>");
      if (in == std::string::npos) break;
      std::size_t b = 0;
      const std::string total = Between(td, b, "<b>", "</b>");
      // A cell without bold text leaves b at npos and stays out of the map, so a lesson not done
      // differs from a total of 0.
      if (b != std::string::npos) cells[{name, lessons.at(n)}] = total;
    }
    EXPECT_EQ(n, lessons.size()) << name;
  }
  return cells;
}

// Searches on from one character past each match, so overlapping matches count separately.
int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

class WebClass : public WebServerTest {};

TEST_F(WebClass, TheGridShowsWhatOmbiresultsTotalsGives) {
  support::MakeClass(room(), {});
  Start();
  EXPECT_EQ(Request(port(), "GET", "/teacher/class").status, 401);
  const std::string cookie = Login();
  const HttpReply r = Request(port(), "GET", "/teacher/class", "", cookie);
  ASSERT_EQ(r.status, 200) << r.body;
  EXPECT_EQ(r.headers.at("content-type"), "text/html; charset=utf-8");
  EXPECT_NE(r.headers.at("content-security-policy").find("default-src 'none'"), std::string::npos);
  EXPECT_NE(r.body.find("<meta http-equiv=\"refresh\" content=\"60\">"), std::string::npos);

  std::vector<std::string> pupils;
  const Cells page = GridOfPage(r.body, pupils);
  EXPECT_EQ(page, support::TotalsAsGrid(room().string()));
  // As people sort names: the accented É among the E's, not after Z.
  EXPECT_EQ(pupils, (std::vector<std::string>{"ADAM", "BASILE", "ÉLODIE", "ZOÉ"}));
  EXPECT_NE(page.at({"ADAM", "L00"}).find("†"), std::string::npos);  // pushed out, still shown

  // Nothing comes from elsewhere: no script, no address outside the server.
  EXPECT_EQ(r.body.find("<script"), std::string::npos);
  // The two checks work together: the first "http" is the one in http-equiv, and there is no
  // second, so the page holds no absolute web address.
  EXPECT_EQ(r.body.find("http"), r.body.find("http-equiv"));
  EXPECT_EQ(Count(r.body, "http"), 1);
}

TEST_F(WebClass, APupilsChartHasOnePointPerRunAndTheDownloadsAreOmbiresultsBytes) {
  const std::vector<HistoryRun> runs = support::MakeClass(room(), {});
  Start();
  const std::string cookie = Login();
  int zoe = 0;
  // Runs name pupils in code page 850, so the UTF-8 literal is converted before it is compared.
  for (const HistoryRun& run : runs) zoe += run.student == Cp("ZOÉ");
  // With a single run, a chart drawing one point per pupil would pass as well.
  ASSERT_GT(zoe, 1);
  HttpReply r = Request(port(), "GET", "/teacher/class/pupil?name=ZO%C3%89", "", cookie);
  ASSERT_EQ(r.status, 200);
  EXPECT_EQ(Count(r.body, "<circle class=\"run\""), zoe);
  EXPECT_NE(r.body.find("<h1>Élève ZOÉ</h1>"), std::string::npos);

  r = Request(port(), "GET", "/teacher/class/lesson?name=L02", "", cookie);
  ASSERT_EQ(r.status, 200);
  EXPECT_EQ(Count(r.body, "le plus difficile"), 1);

  const std::string dir = room().string();
  // Each target is paired with the tool arguments that ask for the same data; the bodies must
  // match byte for byte.
  const std::pair<const char*, std::vector<std::string>> downloads[] = {
      {"/teacher/class/totals.csv", {"totals", dir}},
      {"/teacher/class/pupil.csv?name=ZO%C3%89", {"csv", "--student=ZOÉ", dir}},
      {"/teacher/class/runs.csv?name=ZO%C3%89", {"history", "--student=ZOÉ", dir}},
      {"/teacher/class/lesson.csv?name=L02", {"csv", "--lesson=L02", dir}},
  };
  for (const auto& [target, args] : downloads) {
    r = Request(port(), "GET", target, "", cookie);
    EXPECT_EQ(r.status, 200) << target;
    EXPECT_EQ(r.headers["content-type"], "text/csv; charset=utf-8") << target;
    EXPECT_EQ(r.body, ResultsToolOutput(args)) << target;
  }
}

// A name is looked up among the classroom's own; nothing else is served.
TEST_F(WebClass, OnlyTheClassroomsOwnNamesAreServed) {
  support::MakeClass(room(), {});
  Start();
  const std::string cookie = Login();
  // Refused are a path before the name, the name in small letters, a missing name, a zero byte
  // after a real name, an empty name and an unknown page.
  for (const char* target :
       {"/teacher/class/pupil?name=..%2FZO%C3%89", "/teacher/class/pupil?name=zo%C3%A9",
        "/teacher/class/pupil", "/teacher/class/lesson?name=L02%00",
        "/teacher/class/runs.csv?name=", "/teacher/class/other"})
    EXPECT_EQ(Request(port(), "GET", target, "", cookie).status, 404) << target;
  EXPECT_EQ(Request(port(), "POST", "/teacher/class", "", cookie).status, 405);
}

TEST(ClassPage, QueryValuesAndBands) {
  EXPECT_EQ(web::QueryValue("/a?name=ZO%C3%89&x=1", "name"), "ZOÉ");
  EXPECT_EQ(web::QueryValue("/a?x=1&name=A+B#top", "name"), "A B");
  EXPECT_EQ(web::QueryValue("/a?names=A", "name"), "");
  // A blank is written %20, not +, and & is escaped so that it cannot end the value.
  EXPECT_EQ(web::UrlValue("ZOÉ & co"), "ZO%C3%89%20%26%20co");
  const struct {
    long total;
    int exercises, band;
  } bands[] = {{0, 4, 0},    {799, 4, 0},  {800, 4, 1}, {3199, 4, 3},
               {3200, 4, 4}, {4000, 4, 4}, {500, 0, 0}};
  // The cases fit steps of 200 points per exercise: 799 over 4 stays in band 0, 800 over 4 reaches
  // 1, and 4000 over 4 is held at 4. Zero exercises give band 0 instead of a division by zero.
  for (const auto& b : bands) EXPECT_EQ(web::ScoreBand(b.total, b.exercises), b.band) << b.total;
}

}  // namespace
}  // namespace ombi::webtest
