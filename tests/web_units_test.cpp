// The server's pieces without a network: options, routes, the password's
// comparison, sessions, cookies, the input budget, the page's commands and
// the log's lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "web/AccessLog.h"
#include "web/Assets.h"
#include "web/ControlMessage.h"
#include "web/Cookies.h"
#include "web/InputBudget.h"
#include "web/Routes.h"
#include "web/TeacherAuth.h"
#include "web/WebOptions.h"

namespace ombi::web {
namespace {

TEST(WebOptions, DefaultsAreSafe) {
  WebOptions o;
  bool help = true;
  std::string error;
  ASSERT_TRUE(ParseWebOptions({}, o, help, error));
  EXPECT_FALSE(help);
  EXPECT_EQ(o.address, "127.0.0.1");
  EXPECT_EQ(o.port, 8080);
  EXPECT_EQ(o.maxConnections, 200);
  EXPECT_TRUE(o.passwordFile.empty());
}

TEST(WebOptions, Arguments) {
  struct Case {
    std::vector<std::string> args;
    bool ok;
    std::string address;
    int port;
  } cases[] = {
      {{"--listen", "0.0.0.0:80"}, true, "0.0.0.0", 80},
      {{"--listen", "[::1]:9000"}, true, "::1", 9000},
      {{"--listen", ":0"}, true, "127.0.0.1", 0},
      {{"--listen", "127.0.0.1:65536"}, false, "", 0},
      {{"--listen", "school.example:80"}, false, "", 0},
      {{"--listen", "127.0.0.1"}, false, "", 0},
      {{"--listen"}, false, "", 0},
      {{"--teacher-password", "x"}, false, "", 0},
      {{"--idle-seconds", "-1"}, false, "", 0},
      {{"--max-connections", "12x"}, false, "", 0},
      {{"extra"}, false, "", 0},
  };
  for (const Case& c : cases) {
    WebOptions o;
    bool help = false;
    std::string error;
    const bool ok = ParseWebOptions(c.args, o, help, error);
    EXPECT_EQ(ok, c.ok) << c.args[0] << " " << error;
    if (ok) {
      EXPECT_EQ(o.address, c.address);
      EXPECT_EQ(o.port, c.port);
    } else {
      EXPECT_FALSE(error.empty());
    }
  }
  WebOptions o;
  bool help = false;
  std::string error;
  ASSERT_TRUE(ParseWebOptions({"--max-connections", "5", "--input-bytes-per-second", "100",
                               "--idle-seconds", "60", "--classroom", "demo"},
                              o, help, error));
  EXPECT_EQ(o.maxConnections, 5);
  EXPECT_EQ(o.inputBytesPerSecond, 100);
  EXPECT_EQ(o.idleSeconds, 60);
  EXPECT_EQ(o.classroom, "demo");
}

// Paths are matched whole and case counts: "/ws/", "/teacher/ws/OMBITUT" and "/index.html" are not
// found, though "/" gives the asset index.html. What follows ? or # is ignored, so
// "/teacher/ws/ombiedit#x" is still ombiedit.
TEST(WebRoutes, OnlyTheTablesTargets) {
  struct Case {
    const char* target;
    Route::Kind kind;
    const char* what;  // the asset or the program
  } cases[] = {
      {"/", Route::Kind::Asset, "index.html"},
      {"/?x=1", Route::Kind::Asset, "index.html"},
      {"/teacher/", Route::Kind::Asset, "index.html"},
      {"/teacher", Route::Kind::TeacherRedirect, ""},
      {"/xterm.js", Route::Kind::Asset, "xterm.js"},
      {"/ws", Route::Kind::Program, "ombi"},
      {"/ws?prog=/bin/sh", Route::Kind::Program, "ombi"},
      {"/teacher/ws/ombitut", Route::Kind::Program, "ombitut"},
      {"/teacher/ws/ombiedit#x", Route::Kind::Program, "ombiedit"},
      {"/teacher/login", Route::Kind::Login, ""},
      {"/teacher/logout", Route::Kind::Logout, ""},
      {"/teacher/status", Route::Kind::TeacherStatus, ""},
      {"/ws/", Route::Kind::NotFound, ""},
      {"/ws/../bin/sh", Route::Kind::NotFound, ""},
      {"/teacher/ws/ombilesson", Route::Kind::NotFound, ""},
      {"/teacher/ws/OMBITUT", Route::Kind::NotFound, ""},
      {"/index.html", Route::Kind::NotFound, ""},
      {"/../etc/passwd", Route::Kind::NotFound, ""},
      {"/xterm.js.map", Route::Kind::NotFound, ""},
      {"", Route::Kind::NotFound, ""},
      {"*", Route::Kind::NotFound, ""},
  };
  for (const Case& c : cases) {
    const Route r = FindRoute(c.target);
    EXPECT_EQ(r.kind, c.kind) << c.target;
    if (r.kind == Route::Kind::Asset) {
      EXPECT_EQ(r.asset, c.what) << c.target;
    }
    if (r.kind == Route::Kind::Program) {
      EXPECT_EQ(r.program->program, c.what) << c.target;
    }
  }
  EXPECT_FALSE(FindRoute("/ws").program->teacher);
  EXPECT_TRUE(FindRoute("/teacher/ws/ombitut").program->teacher);
  EXPECT_TRUE(FindRoute("/teacher/ws/ombiedit").program->teacher);
}

TEST(WebAssets, ThePageAndXtermAreBuiltIn) {
  for (const char* name :
       {"index.html", "ombiweb.js", "ombiweb.css", "xterm.js", "xterm.css", "xterm-LICENSE.txt"}) {
    const Asset* a = FindAsset(name);
    ASSERT_NE(a, nullptr) << name;
    EXPECT_GT(a->body.size(), 100u) << name;
  }
  EXPECT_NE(FindAsset("index.html")->body.find("/xterm.js"), std::string_view::npos);
  EXPECT_EQ(FindAsset("index.html")->body.find("://"), std::string_view::npos);  // no CDN
  EXPECT_NE(FindAsset("xterm.js")->body.find("Terminal"), std::string_view::npos);
  EXPECT_EQ(FindAsset("xterm.js")->type, "text/javascript; charset=utf-8");
  // Asset names are looked up as they stand, with no path handling, so a name with "../" is just
  // unknown.
  EXPECT_EQ(FindAsset("../index.html"), nullptr);
}

// An empty secret does not match even an empty entry. The doubled entry would pass a comparison
// that ran round the secret again for a longer text, and "Craie vert" one that stopped at the
// shorter length.
TEST(WebPassword, SameSecret) {
  struct Case {
    const char* typed;
    const char* secret;
    bool same;
  } cases[] = {
      {"Craie verte", "Craie verte", true},
      {"craie verte", "Craie verte", false},
      {"Craie vert", "Craie verte", false},
      {"Craie verteX", "Craie verte", false},
      {"", "Craie verte", false},
      {"", "", false},
      {"Craie verteCraie verte", "Craie verte", false},
      {"\xc3\xa9t\xc3\xa9", "\xc3\xa9t\xc3\xa9", true},
  };
  for (const Case& c : cases) EXPECT_EQ(SameSecret(c.typed, c.secret), c.same) << c.typed;
}

TEST(WebPassword, TheFilesFirstLine) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("ombiweb_pw_" + std::to_string(getpid()));
  fs::create_directories(dir);
  struct Case {
    const char* bytes;
    bool ok;
    const char* password;
  } cases[] = {
      {"secret\n", true, "secret"},
      {"secret\r\n", true, "secret"},
      {"secret", true, "secret"},
      {"mot de passe\nautre\n", true, "mot de passe"},
      {"\n", false, ""},
      {"", false, ""},
  };
  for (const Case& c : cases) {
    // The stream is a temporary, closed at the end of this statement, so the bytes are in the file
    // before ReadPasswordFile() opens it. Opening truncates what the previous row wrote, and
    // binary mode keeps "\r\n" as given.
    std::ofstream(dir / "pw", std::ios::binary) << c.bytes;
    std::string pw, error;
    // Only the first line counts, without its "\n" or "\r\n". An empty first line is refused like
    // an empty file, so an empty password cannot be set up.
    EXPECT_EQ(ReadPasswordFile((dir / "pw").string(), pw, error), c.ok) << c.bytes;
    if (c.ok) {
      EXPECT_EQ(pw, c.password);
    } else {
      EXPECT_FALSE(error.empty());
    }
  }
  std::string pw, error;
  EXPECT_FALSE(ReadPasswordFile((dir / "none").string(), pw, error));
  EXPECT_EQ(error.find("secret"), std::string::npos);
  // The checks above are all EXPECT, which carry on after a failure, so the directory is removed
  // even when a row fails.
  fs::remove_all(dir);
}

TEST(WebPassword, Sessions) {
  TeacherSessions s;
  const auto t0 = TeacherSessions::Clock::now();
  const std::string a = s.Open(t0);
  const std::string b = s.Open(t0);
  ASSERT_EQ(a.size(), 64u);
  EXPECT_NE(a, b);
  EXPECT_TRUE(s.Valid(a, t0 + std::chrono::hours(1)));
  EXPECT_FALSE(s.Valid(a.substr(0, 63), t0));
  EXPECT_FALSE(s.Valid("", t0));
  // The lifetime's end is exclusive: at exactly t0 + kLifetime the session is over. Asking with
  // this late time must leave the session in place, since it has to be valid again at t0 below.
  EXPECT_FALSE(s.Valid(a, t0 + TeacherSessions::kLifetime));  // expired
  s.Close(b);
  EXPECT_FALSE(s.Valid(b, t0));
  EXPECT_TRUE(s.Valid(a, t0));
  // Too many sessions: the oldest goes.
  for (size_t i = 0; i < TeacherSessions::kMaxSessions; ++i) s.Open(t0);
  // With b closed, a was the only session left; kMaxSessions - 1 more fill the table and the last
  // one opened pushes a out.
  EXPECT_FALSE(s.Valid(a, t0));
}

// A cookie's name must match whole, so xombi_teacher is not ombi_teacher, and the space after a
// semicolon is optional. An absent cookie and one without "=" both give an empty value.
TEST(WebCookies, ValueAndAttributes) {
  EXPECT_EQ(CookieValue("ombi_teacher=abc", "ombi_teacher"), "abc");
  EXPECT_EQ(CookieValue("x=1; ombi_teacher=abc; y=2", "ombi_teacher"), "abc");
  EXPECT_EQ(CookieValue("x=1;ombi_teacher=abc", "ombi_teacher"), "abc");
  EXPECT_EQ(CookieValue("xombi_teacher=abc", "ombi_teacher"), "");
  EXPECT_EQ(CookieValue("ombi_teacher", "ombi_teacher"), "");
  EXPECT_EQ(CookieValue("", "ombi_teacher"), "");
  const std::string c = SessionCookie("abc", 60);
  EXPECT_EQ(c, "ombi_teacher=abc; Path=/teacher; HttpOnly; SameSite=Strict; Max-Age=60");
  // An empty token turns the given 60 into Max-Age=0, which makes the browser drop the cookie at
  // once.
  EXPECT_EQ(SessionCookie("", 60),
            "ombi_teacher=; Path=/teacher; HttpOnly; SameSite=Strict; Max-Age=0");
}

TEST(WebInputBudget, BurstThenRate) {
  using std::chrono::milliseconds;
  const auto t0 = InputBudget::Clock::now();
  InputBudget b(100, t0);  // 400 bytes at once, then 100 a second
  EXPECT_EQ(b.Take(400, t0), milliseconds(0));
  // The 50 bytes are charged although the bucket is empty and leave a debt: 50 bytes at 100 a
  // second is a wait of 500 ms.
  EXPECT_EQ(b.Take(50, t0), milliseconds(500));
  // Half a second later the debt is paid; one more second gives 100 bytes.
  EXPECT_EQ(b.Take(100, t0 + milliseconds(1500)), milliseconds(0));
  // The 150 bytes earned in 1.5 s have gone into the debt of 50 and the 100 just taken, so the
  // bucket is empty and one byte costs 10 ms.
  EXPECT_EQ(b.Take(1, t0 + milliseconds(1500)), milliseconds(10));
  // A long pause refills no more than the bucket holds.
  EXPECT_EQ(b.Take(400, t0 + std::chrono::hours(1)), milliseconds(0));
  EXPECT_GT(b.Take(10, t0 + std::chrono::hours(1)), milliseconds(0));
}

// The largest size is 500 by 200, both included, and zero is refused. The text must match to its
// end with single spaces, so "resize 80 25;ls" gives no size at all instead of 80 by 25.
TEST(WebControlMessage, Resize) {
  struct Case {
    const char* text;
    bool resize;
    int cols, rows;
  } cases[] = {
      {"resize 80 25", true, 80, 25},
      {"resize 132 50", true, 132, 50},
      {"resize 500 200", true, 500, 200},
      {"resize 501 25", false, 0, 0},
      {"resize 80 201", false, 0, 0},
      {"resize 0 25", false, 0, 0},
      {"resize 80", false, 0, 0},
      {"resize 80 25 1", false, 0, 0},
      {"resize 80 25;ls", false, 0, 0},
      {"resize -80 25", false, 0, 0},
      {"resize  80 25", false, 0, 0},
      {"RESIZE 80 25", false, 0, 0},
      {"", false, 0, 0},
      {"run /bin/sh", false, 0, 0},
  };
  for (const Case& c : cases) {
    const ControlMessage m = ParseControlMessage(c.text);
    EXPECT_EQ(m.kind == ControlMessage::Kind::Resize, c.resize) << c.text;
    if (c.resize) {
      EXPECT_EQ(m.cols, c.cols) << c.text;
      EXPECT_EQ(m.rows, c.rows) << c.text;
    }
  }
}

TEST(WebAccessLog, Lines) {
  // The query is cut from the logged path, so a value such as key=secret does not end up in the
  // log.
  EXPECT_EQ(AccessLine("2024-01-02 03:04:05", "127.0.0.1", "GET", "/ws?key=secret", 101, "ombi"),
            "2024-01-02 03:04:05 127.0.0.1 GET /ws 101 ombi");
  // The space, the escape byte and the newline each become one "?", which keeps a request to one
  // log line and its fields separable by spaces.
  EXPECT_EQ(LoggedPath("/a b\x1b[2J\n"), "/a?b?[2J?");
  EXPECT_EQ(LoggedPath(""), "-");
  EXPECT_EQ(LoggedPath("?only=query"), "-");
  const std::string longPath = "/" + std::string(500, 'a');
  // The 501 characters are cut to the first 200 plus three dots.
  EXPECT_EQ(LoggedPath(longPath), longPath.substr(0, 200) + "...");
  EXPECT_EQ(LogTime().size(), 19u);
}

}  // namespace
}  // namespace ombi::web
