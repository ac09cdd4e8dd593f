// The real server against what an attacker on the network tries: pages of
// other origins, password guessing, slow requests and one address taking
// every program. What the class needs stays open.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>

#include "tests/support/ProcessEnd.h"
#include "tests/support/WebServerTest.h"

namespace ombi::webtest {
namespace {

using Clock = std::chrono::steady_clock;

class WebAttack : public WebServerTest {
 protected:
  std::string own() const { return "http://127.0.0.1:" + std::to_string(port()); }
};

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST_F(WebAttack, OnlyTheServersOwnOriginOrNoneOpensAProgram) {
  // Every accepted socket starts a program: more than the address's usual share.
  Start({"--max-sessions-per-address", "20", "--session-starts-per-second", "20"});
  const std::string cookie = Login();
  struct Case {
    std::string origin;
    bool accepted;
  };
  const std::vector<Case> cases = {{"", true},
                                   {own(), true},
                                   {"http://127.0.0.1:18081", false},
                                   {"http://evil.example", false},
                                   {"null", false}};
  for (const char* path : {"/ws", "/teacher/ws/ombitut", "/teacher/ws/ombiedit"}) {
    for (const Case& c : cases) {
      WsClient ws(Caller{.origin = c.origin});
      int status = 0;
      const bool opened = ws.Connect(port(), path, cookie, &status);
      EXPECT_EQ(opened, c.accepted) << path << " from " << c.origin;
      EXPECT_EQ(status, c.accepted ? 101 : 403) << path << " from " << c.origin;
      if (opened) {
        EXPECT_TRUE(ws.WaitFor([&] { return ws.BytesReceived() > 0; })) << path;
      }
    }
  }
  // The password, the logout and any other request that is not a read
  // likewise (the page asks so why its socket was refused).
  struct Post {
    std::string target, body;
    int accepted;
  };
  for (const Post& p : {Post{"/teacher/login", kPassword, 204}, Post{"/teacher/logout", "", 204},
                        Post{"/ws", "", 426}}) {
    for (const Case& c : cases) {
      const HttpReply r = RequestAs(Caller{.origin = c.origin}, port(), "POST", p.target, p.body);
      EXPECT_EQ(r.status, c.accepted ? p.accepted : 403) << p.target << " from " << c.origin;
      EXPECT_EQ(r.headers.count("set-cookie"), c.accepted && p.accepted == 204 ? 1u : 0u)
          << p.target;
    }
  }
  EXPECT_EQ(Count(log(), "foreign origin"), 9u) << log();
}

TEST_F(WebAttack, TheSixthWrongPasswordWaitsThenTheRightOneIsTaken) {
  Start();
  for (int i = 0; i < 5; ++i)
    ASSERT_EQ(Request(port(), "POST", "/teacher/login", "craie").status, 403) << i;
  const auto locked = Clock::now();
  HttpReply r = Request(port(), "POST", "/teacher/login", "craie");
  EXPECT_EQ(r.status, 429);
  EXPECT_EQ(r.headers["retry-after"], "1");
  // Not even the right password is checked during the delay...
  EXPECT_EQ(Request(port(), "POST", "/teacher/login", kPassword).status, 429);
  // ...from that address; another one is not held back.
  EXPECT_EQ(RequestAs(Caller{.from = "127.0.0.2"}, port(), "POST", "/teacher/login", "x").status,
            403);
  std::this_thread::sleep_until(locked + std::chrono::milliseconds(1100));
  r = Request(port(), "POST", "/teacher/login", kPassword);
  EXPECT_EQ(r.status, 204) << r.body;
  EXPECT_EQ(r.headers.count("set-cookie"), 1u);
  // The tries are summed up, one line per address, never one per guess.
  EXPECT_EQ(Count(log(), "/teacher/login 403"), 0u) << log();
  server_->Stop();
  const std::string text = log();
  EXPECT_EQ(Count(text, "/teacher/login 403"), 2u) << text;
  EXPECT_NE(text.find("127.0.0.1 POST /teacher/login 403 5 wrong, 2 refused (429)"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("127.0.0.2 POST /teacher/login 403 1 wrong, 0 refused (429)"),
            std::string::npos)
      << text;
}

// A connection that has sent half a request and waits.
class HalfSent {
 public:
  explicit HalfSent(int port, const std::string& from = "127.0.0.1")
      : fd_(OpenConnection(port, from)) {
    if (fd_ >= 0) send(fd_, "GET / HTTP/1.1\r\nHost: x\r\n", 25, MSG_NOSIGNAL);
  }
  ~HalfSent() {
    if (fd_ >= 0) close(fd_);
  }
  HalfSent(const HalfSent&) = delete;
  HalfSent& operator=(const HalfSent&) = delete;

 private:
  int fd_;
};

TEST_F(WebAttack, OneAddressHoldingItsSlowRequestsLeavesTheOthersIn) {
  // Room for the sixteen an address may hold and a few more.
  Start({"--max-connections", "20"});
  const int idle = server_->OpenSockets();
  std::vector<std::unique_ptr<HalfSent>> slow;
  for (int i = 0; i < 16; ++i) slow.push_back(std::make_unique<HalfSent>(port()));
  ASSERT_TRUE(support::WaitUntil([&] { return server_->OpenSockets() == idle + 16; }, 5000))
      << server_->OpenSockets() - idle;
  // The seventeenth from that address is refused at once, in words a browser shows.
  const HttpReply refused = Request(port(), "GET", "/");
  EXPECT_EQ(refused.status, 429);
  EXPECT_NE(refused.body.find("Trop de connexions depuis cette adresse"), std::string::npos)
      << refused.body;
  // Another address loads the page and starts ombi.
  const Caller pupil{.from = "127.0.0.2"};
  const HttpReply page = RequestAs(pupil, port(), "GET", "/");
  EXPECT_EQ(page.status, 200);
  EXPECT_NE(page.body.find("ombiweb.js"), std::string::npos);
  WsClient ws(pupil);
  ASSERT_TRUE(ws.Connect(port(), "/ws"));
  EXPECT_TRUE(ws.WaitForText("[ENTREE]")) << ws.Screen().All();
}

// Seconds until the server closes a connection, while trickle sends it a
// byte of a header every 300 ms; -1 when still open after limit seconds.
double SecondsUntilClosed(int fd, bool trickle, int limit) {
  const auto start = Clock::now();
  const char header[] = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ";
  size_t sent = 0;
  while (Clock::now() - start < std::chrono::seconds(limit)) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 300) > 0) {
      char buf[256];
      if (recv(fd, buf, sizeof buf, 0) <= 0)
        return std::chrono::duration<double>(Clock::now() - start).count();
    }
    if (trickle) {
      const char c = sent < sizeof header - 1 ? header[sent] : 'a';
      ++sent;
      if (send(fd, &c, 1, MSG_NOSIGNAL) != 1)
        return std::chrono::duration<double>(Clock::now() - start).count();
    }
  }
  return -1;
}

TEST_F(WebAttack, HalfSentRequestsAreCutOffSoon) {
  Start();
  const int silent = OpenConnection(port());
  const int slow = OpenConnection(port());
  ASSERT_GE(silent, 0);
  ASSERT_GE(slow, 0);
  // The silent one waits for its first byte (5 s); the other's header never ends (10 s).
  std::thread watch([&] {
    const double s = SecondsUntilClosed(silent, false, 20);
    EXPECT_GE(s, 4.5);
    EXPECT_LE(s, 7.0);
  });
  const double t = SecondsUntilClosed(slow, true, 20);
  watch.join();
  EXPECT_GE(t, 9.5);
  EXPECT_LE(t, 12.5);
  close(silent);
  close(slow);
  EXPECT_EQ(Request(port(), "GET", "/").status, 200);
}

TEST_F(WebAttack, OneAddressRunsItsLimitOfPrograms) {
  Start({"--max-sessions-per-address", "2"});
  WsClient a, b, c;
  ASSERT_TRUE(a.Connect(port(), "/ws"));
  ASSERT_TRUE(b.Connect(port(), "/ws"));
  ASSERT_TRUE(a.WaitForText("[ENTREE]"));
  ASSERT_TRUE(b.WaitForText("[ENTREE]"));
  ASSERT_TRUE(c.Connect(port(), "/ws"));
  EXPECT_TRUE(c.WaitClosed());
  ASSERT_FALSE(c.Words().empty());
  EXPECT_EQ(c.Words().back(), "busy");
  // Another address is still let in.
  WsClient d(Caller{.from = "127.0.0.2"});
  ASSERT_TRUE(d.Connect(port(), "/ws"));
  EXPECT_TRUE(d.WaitForText("[ENTREE]")) << d.Screen().All();
  EXPECT_EQ(server_->Children().size(), 3u);
  EXPECT_NE(log().find("busy: this address runs its limit of programs"), std::string::npos)
      << log();
}

TEST_F(WebAttack, OneAddressStartsProgramsAtItsRate) {
  // One a second, four at once.
  Start({"--session-starts-per-second", "1", "--max-sessions-per-address", "10"});
  std::vector<std::unique_ptr<WsClient>> pages;
  for (int i = 0; i < 5; ++i) {
    pages.push_back(std::make_unique<WsClient>());
    ASSERT_TRUE(pages.back()->Connect(port(), "/ws")) << i;
  }
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(pages[i]->WaitForText("[ENTREE]")) << i;
  EXPECT_TRUE(pages[4]->WaitClosed());
  ASSERT_FALSE(pages[4]->Words().empty());
  EXPECT_EQ(pages[4]->Words().back(), "busy");
  // A moment later one more may start.
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  WsClient later;
  ASSERT_TRUE(later.Connect(port(), "/ws"));
  EXPECT_TRUE(later.WaitForText("[ENTREE]")) << later.Screen().All();
}

}  // namespace
}  // namespace ombi::webtest
