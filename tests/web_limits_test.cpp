// The server's limits on what a connection may cost, its log, and its
// refusals to start with unsafe settings.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include "tests/support/ProcessEnd.h"
#include "tests/support/WebServerTest.h"

namespace ombi::webtest {
namespace {

using Clock = std::chrono::steady_clock;

// A connection that is opened and then says nothing.
class SilentConnection {
 public:
  explicit SilentConnection(int port) : fd_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ = connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  }
  ~SilentConnection() { close(fd_); }
  bool Connected() const { return connected_; }

 private:
  int fd_;
  bool connected_ = false;
};

class WebLimits : public WebServerTest {};

TEST_F(WebLimits, NoMoreProgramsRunThanTheLimit) {
  Start({"--max-connections", "2"});
  WsClient a, b, c;
  ASSERT_TRUE(a.Connect(port(), "/ws"));
  ASSERT_TRUE(b.Connect(port(), "/ws"));
  ASSERT_TRUE(a.WaitForText("[ENTREE]"));
  ASSERT_TRUE(b.WaitForText("[ENTREE]"));
  ASSERT_TRUE(c.Connect(port(), "/ws"));
  EXPECT_TRUE(c.WaitClosed());
  ASSERT_FALSE(c.Words().empty());
  EXPECT_EQ(c.Words().back(), "full");
  EXPECT_EQ(server_->Children().size(), 2u);
  // One page leaves: its place is free again.
  a.Close();
  ASSERT_TRUE(b.WaitFor([&] { return server_->Children().size() == 1; }, 15000)) << log();
  WsClient d;
  ASSERT_TRUE(d.Connect(port(), "/ws"));
  EXPECT_TRUE(d.WaitForText("[ENTREE]")) << d.Screen().All();
}

TEST_F(WebLimits, NoMoreConnectionsAreOpenThanTheLimit) {
  Start({"--max-connections", "2"});
  const int idle = server_->OpenSockets();
  auto holds = [&](int n) {
    return support::WaitUntil([&] { return server_->OpenSockets() == idle + n; }, 30000);
  };
  {
    SilentConnection one(port()), two(port());
    ASSERT_TRUE(one.Connected() && two.Connected());
    // The server has taken both before the third comes.
    ASSERT_TRUE(holds(2)) << server_->OpenSockets() - idle;
    EXPECT_EQ(Request(port(), "GET", "/").status, 503);
  }
  // ...and has let both go before the next.
  ASSERT_TRUE(holds(0)) << server_->OpenSockets() - idle;
  EXPECT_EQ(Request(port(), "GET", "/").status, 200);
}

TEST_F(WebLimits, AnIdleSessionIsEndedAndItsProgramHungUp) {
  Start({"--idle-seconds", "1"});
  WsClient ws;
  const auto start = Clock::now();
  ASSERT_TRUE(ws.Connect(port(), "/ws"));
  ASSERT_TRUE(ws.WaitForText("[ENTREE]"));
  ASSERT_TRUE(ws.WaitClosed(10000));
  EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(900));
  ASSERT_FALSE(ws.Words().empty());
  EXPECT_EQ(ws.Words().back(), "idle");
  EXPECT_TRUE(NoProgramLeft()) << log();
}

TEST_F(WebLimits, KeysKeepASessionPastItsIdleTime) {
  Start({"--idle-seconds", "2"});
  WsClient ws;
  ASSERT_TRUE(ws.Connect(port(), "/ws"));
  ASSERT_TRUE(ws.WaitForText("[ENTREE]"));
  ws.SendKeys("\r");
  ASSERT_TRUE(ws.WaitForText("Eleve : "));
  // Two idle times and more of typing, a key each half second.
  for (int i = 0; i < 10; ++i) {
    ws.SendKeys(i % 2 ? "\x7f" : "a");
    ASSERT_FALSE(ws.WaitClosed(500)) << "ended while typing, key " << i;
  }
  const auto quiet = Clock::now();
  ASSERT_TRUE(ws.WaitClosed(10000));
  EXPECT_GE(Clock::now() - quiet, std::chrono::milliseconds(1400));
  ASSERT_FALSE(ws.Words().empty());
  EXPECT_EQ(ws.Words().back(), "idle");
  EXPECT_TRUE(NoProgramLeft()) << log();
}

TEST_F(WebLimits, OversizedRequestsAreRefused) {
  Start();
  const std::string big =
      "GET / HTTP/1.1\r\nHost: x\r\nX-Pad: " + std::string(16000, 'a') + "\r\n\r\n";
  EXPECT_EQ(ParseReply(RawExchange(port(), big)).status, 431);
  EXPECT_EQ(Request(port(), "POST", "/teacher/login", std::string(5000, 'p')).status, 413);
  // A message past the limit ends the WebSocket, and the program with it.
  WsClient ws;
  ASSERT_TRUE(ws.Connect(port(), "/ws"));
  ASSERT_TRUE(ws.WaitForText("[ENTREE]"));
  ws.SendKeys(std::string(10000, ' '));
  EXPECT_TRUE(ws.WaitClosed());
  EXPECT_TRUE(NoProgramLeft()) << log();
}

// Input past the connection's budget is not lost but read later: a key sent
// after a burst reaches the program once the budget has refilled.
TEST_F(WebLimits, InputPastTheBudgetWaits) {
  Start({"--input-bytes-per-second", "16"});  // 64 bytes at once, then 16 a second
  WsClient ws;
  ASSERT_TRUE(ws.Connect(port(), "/ws"));
  ASSERT_TRUE(ws.WaitForText("[ENTREE]"));
  ws.SendKeys("\r");
  ASSERT_TRUE(ws.WaitForText("Eleve : ")) << ws.Screen().All();
  // Backspaces in the empty name field change nothing on the screen.
  for (int i = 0; i < 12; ++i) ws.SendKeys(std::string(8, '\x7f'));
  const auto sent = Clock::now();
  ws.SendKeys("k");
  ASSERT_TRUE(ws.WaitForText("Eleve : k", 15000)) << ws.Screen().All();
  // 97 bytes against 64 at once: about two seconds' wait.
  EXPECT_GE(Clock::now() - sent, std::chrono::milliseconds(1500));
}

TEST_F(WebLimits, TheLogHoldsNoSecret) {
  Start();
  EXPECT_EQ(Request(port(), "POST", "/teacher/login", "mauvais mot").status, 403);
  const std::string cookie = Login();
  const std::string token = cookie.substr(cookie.find('=') + 1);
  ASSERT_EQ(token.size(), 64u);
  EXPECT_EQ(Request(port(), "GET", "/teacher/status?password=Craie", "", cookie).status, 204);
  {
    WsClient ws;
    ASSERT_TRUE(ws.Connect(port(), "/teacher/ws/ombitut", cookie));
    ASSERT_TRUE(ws.WaitForText("tuteur"));
  }
  EXPECT_TRUE(NoProgramLeft());
  server_->Stop();
  const std::string text = log();
  EXPECT_NE(text.find("POST /teacher/login 403"), std::string::npos) << text;
  EXPECT_NE(text.find("POST /teacher/login 204"), std::string::npos) << text;
  EXPECT_NE(text.find("GET /teacher/status 204"), std::string::npos) << text;
  EXPECT_NE(text.find("GET /teacher/ws/ombitut 101"), std::string::npos) << text;
  for (const std::string& secret : {std::string(kPassword), std::string("Craie"), token,
                                    std::string("mauvais"), std::string("password")})
    EXPECT_EQ(text.find(secret), std::string::npos) << secret << " in:\n" << text;
}

// The server refuses to start rather than run unsafely or half set up.
struct StartRefusal {
  std::vector<std::string> args;
  const char* says;
};

void PrintTo(const StartRefusal& r, std::ostream* os) { *os << r.args[0]; }

class WebStartRefusal : public WebServerTest, public ::testing::WithParamInterface<StartRefusal> {};

TEST_P(WebStartRefusal, EndsWithAMessage) {
  std::ofstream(dir_ / "empty.pw") << "\n";
  std::vector<std::string> args;
  for (std::string a : GetParam().args) {
    if (a.compare(0, 3, "DIR") == 0) a = dir_.string() + a.substr(3);
    args.push_back(a);
  }
  ServerProcess p(std::string(OMBI_BINARY_DIR) + "/ombiweb", room().string(), args,
                  (dir_ / "server.log").string());
  EXPECT_FALSE(p.Ready(5000));
  const int status = p.Stop();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << status;
  const std::string text = p.Log();
  EXPECT_NE(text.find(GetParam().says), std::string::npos) << text;
  EXPECT_EQ(text.find("hunter2"), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Settings, WebStartRefusal,
    ::testing::Values(StartRefusal{{"--teacher-password", "hunter2"}, "from a file"},
                      StartRefusal{{"--teacher-password-file", "DIR/none.pw"}, "cannot read"},
                      StartRefusal{{"--teacher-password-file", "DIR/empty.pw"}, "no password"},
                      StartRefusal{{"--classroom", "DIR/nowhere"}, "no classroom"},
                      StartRefusal{{"--listen", "localhost:80"}, "bad value for --listen"},
                      StartRefusal{{"--max-connections", "0"}, "bad value"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace
}  // namespace ombi::webtest
