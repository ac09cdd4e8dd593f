// The teacher's pages behind the password, and requests that try to start
// something else than the fixed programs.
#include <gtest/gtest.h>

#include "tests/support/WebServerTest.h"

namespace ombi::webtest {
namespace {

class WebTeacher : public WebServerTest {};

TEST_F(WebTeacher, AWrongPasswordIsRefusedAndStartsNothing) {
  Start();
  // kPassword with one more character begins with the whole password, so a comparison that stopped
  // at the password's length would accept it. The empty body covers a login with nothing typed.
  for (const std::string& pw : {std::string("craie verte 42"), std::string(kPassword) + "x",
                                std::string("Craie verte 4"), std::string()}) {
    const HttpReply r = Request(port(), "POST", "/teacher/login", pw);
    EXPECT_EQ(r.status, 403) << pw;
    // The status alone does not prove a refusal: a session cookie sent along with a 403 would
    // still be usable in the next request.
    EXPECT_EQ(r.headers.count("set-cookie"), 0u) << pw;
  }
  EXPECT_EQ(Request(port(), "GET", "/teacher/status").status, 401);
  // The programs' sockets refuse without a session, or with a made-up one.
  for (const std::string& cookie :
       {std::string(), std::string("ombi_teacher="), "ombi_teacher=" + std::string(64, '0'),
        std::string("other=1")}) {
    for (const char* path : {"/teacher/ws/ombitut", "/teacher/ws/ombiedit"}) {
      WsClient ws;
      int status = 0;
      EXPECT_FALSE(ws.Connect(port(), path, cookie, &status)) << path << " " << cookie;
      EXPECT_EQ(status, 403) << path << " " << cookie;
    }
  }
  // Asked once at the end, after the four logins and the eight socket attempts (four cookies on
  // two paths), so a program left running by one of them shows here.
  EXPECT_TRUE(server_->Children().empty());
}

TEST_F(WebTeacher, TheRightPasswordOpensTheViewerAndTheEditor) {
  Start();
  HttpReply r = Request(port(), "POST", "/teacher/login", kPassword);
  ASSERT_EQ(r.status, 204);
  const std::string set = r.headers["set-cookie"];
  EXPECT_NE(set.find("HttpOnly"), std::string::npos) << set;
  EXPECT_NE(set.find("SameSite=Strict"), std::string::npos) << set;
  EXPECT_NE(set.find("Path=/teacher"), std::string::npos) << set;
  // Keeps only the name=value pair, the part a browser sends back: "ombi_teacher=T; Path=/teacher"
  // becomes "ombi_teacher=T". With a 64-character token that is 13 + 64 = 77 characters.
  const std::string cookie = set.substr(0, set.find(';'));
  EXPECT_EQ(cookie.size(), std::string("ombi_teacher=").size() + 64) << cookie;
  EXPECT_EQ(Request(port(), "GET", "/teacher/status", "", cookie).status, 204);
  {
    // The inner block destroys the client before NoProgramLeft() is asked; a connection still open
    // could keep its program running.
    WsClient ws;
    ASSERT_TRUE(ws.Connect(port(), "/teacher/ws/ombitut", cookie));
    EXPECT_TRUE(ws.WaitForText("tuteur")) << ws.Screen().All();
    const auto kids = server_->Children();
    ASSERT_EQ(kids.size(), 1u);
    EXPECT_EQ(CommandLineOf(kids[0]), "ombitut");
  }
  EXPECT_TRUE(NoProgramLeft()) << log();
  {
    WsClient ws;
    ASSERT_TRUE(ws.Connect(port(), "/teacher/ws/ombiedit", cookie));
    EXPECT_TRUE(ws.WaitForText("éditeur")) << ws.Screen().All();
  }
  // After the logout the same cookie opens nothing.
  EXPECT_EQ(Request(port(), "POST", "/teacher/logout", "", cookie).status, 204);
  // The test still sends the old cookie here, so the 401 shows that the server itself ended the
  // session and does not count on the browser to forget it.
  EXPECT_EQ(Request(port(), "GET", "/teacher/status", "", cookie).status, 401);
  WsClient ws;
  int status = 0;
  EXPECT_FALSE(ws.Connect(port(), "/teacher/ws/ombitut", cookie, &status));
  EXPECT_EQ(status, 403);
}

TEST_F(WebTeacher, WithoutAPasswordFileTheTeacherPagesAreOff) {
  // Starts the server directly instead of through Start(), with an empty list of extra arguments,
  // so that no password file is named.
  server_.emplace(std::string(OMBI_BINARY_DIR) + "/ombiweb", room().string(),
                  std::vector<std::string>{}, (dir_ / "server.log").string());
  ASSERT_TRUE(server_->Ready()) << server_->Log();
  EXPECT_EQ(Request(port(), "POST", "/teacher/login", "").status, 404);
  EXPECT_EQ(Request(port(), "GET", "/teacher/status").status, 404);
  EXPECT_EQ(Request(port(), "GET", "/teacher/").status, 200);  // the page says so
  WsClient ws;
  int status = 0;
  EXPECT_FALSE(ws.Connect(port(), "/teacher/ws/ombitut", "", &status));
  EXPECT_EQ(status, 403);
}

// Targets that name another program, a path or arguments of their own.
// Each either starts nothing, or starts the one fixed program as it always
// does: nothing of the request reaches a command line.
struct HostileTarget {
  const char* target;
  bool teacher;  // sent with a teacher's session
  int refusal;   // the HTTP status of the refusal, 0 when ombi starts as usual
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace.
// Failure messages then show the target instead of the struct's raw bytes.
void PrintTo(const HostileTarget& t, std::ostream* os) { *os << t.target; }

class WebHostileTarget : public WebServerTest,
                         public ::testing::WithParamInterface<HostileTarget> {};

TEST_P(WebHostileTarget, StartsNothingElse) {
  const HostileTarget& t = GetParam();
  Start();
  const std::string cookie = t.teacher ? Login() : "";
  WsClient ws;
  int status = 0;
  const bool opened = ws.Connect(port(), t.target, cookie, &status);
  if (t.refusal) {
    EXPECT_FALSE(opened);
    EXPECT_EQ(status, t.refusal);
    EXPECT_TRUE(server_->Children().empty());
    return;
  }
  ASSERT_TRUE(opened);
  // The title screen, not the usage screen an argument would bring.
  EXPECT_TRUE(ws.WaitForText("[ENTREE]")) << ws.Screen().All();
  const auto kids = server_->Children();
  ASSERT_EQ(kids.size(), 1u);
  EXPECT_EQ(CommandLineOf(kids[0]), "ombi");
  // The command line is whatever the parent passed, so the executable is compared as well.
  // canonical() resolves symbolic links in the build directory, which could otherwise make the
  // same file differ as a path.
  EXPECT_EQ(ExecutableOf(kids[0]), fs::canonical(std::string(OMBI_BINARY_DIR) + "/ombi"));
  EXPECT_EQ(fs::read_symlink("/proc/" + std::to_string(kids[0]) + "/cwd"), fs::canonical(room()));
}

// Query and fragment do not take part in the lookup, so "/ws?program=/bin/sh" counts as "/ws" and
// starts ombi. An encoded "%3F" is not taken for a question mark and dot segments are not
// resolved, so those targets give 404. The /teacher/ws/ targets carry a session so that the 404
// comes from the unknown path and not from a missing login, which gives 403.
INSTANTIATE_TEST_SUITE_P(
    Targets, WebHostileTarget,
    ::testing::Values(HostileTarget{"/ws?program=/bin/sh", false, 0},
                      HostileTarget{"/ws?S&x=--help", false, 0},
                      HostileTarget{"/ws#../../bin/sh", false, 0},
                      HostileTarget{"/ws/../../../bin/sh", false, 404},
                      HostileTarget{"/ws/", false, 404}, HostileTarget{"/ws%3Fx", false, 404},
                      HostileTarget{"/bin/sh", false, 404}, HostileTarget{"/ombi", false, 404},
                      HostileTarget{"/ombilesson", false, 404}, HostileTarget{"//ws", false, 404},
                      HostileTarget{"/teacher/ws/sh", true, 404},
                      HostileTarget{"/teacher/ws/ombilesson", true, 404},
                      HostileTarget{"/teacher/ws/../../ws", true, 404},
                      HostileTarget{"/teacher/ws/ombitut/../../../../bin/sh", true, 404},
                      HostileTarget{"/teacher/ws/ombitut%00", true, 404},
                      HostileTarget{"http://127.0.0.1/bin/sh", false, 404}),
    [](const auto& info) { return "Target" + std::to_string(info.index); });

}  // namespace
}  // namespace ombi::webtest
