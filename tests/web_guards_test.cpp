// The server's guards without a network: the origin check, the password
// throttle, the limits per client address and their options.
#include <gtest/gtest.h>

#include "web/AddressLimits.h"
#include "web/InputBudget.h"
#include "web/LoginThrottle.h"
#include "web/OriginCheck.h"
#include "web/WebOptions.h"

namespace ombi::web {
namespace {

using std::chrono::milliseconds;
using std::chrono::minutes;
using std::chrono::seconds;

// The tests call each guard directly and hand it the time as an argument, so waits of minutes pass
// without sleeping and a boundary can be hit to the millisecond. For the password throttle, Ask
// comes before a check and returns the wait still due, zero meaning go on; Wrong or Right then
// reports the outcome. The address limits count what is opened against what is closed, and a hold
// gives its place back when it is destroyed. Each test builds its own objects, so they can run in
// any order.
TEST(WebOrigin, OwnAllowedOrNone) {
  const std::vector<std::string> allowed = {"https://ombi.ecole.example"};
  struct Case {
    const char* origin;  // nullptr: no header
    const char* host;
    bool ok;
  } cases[] = {
      {nullptr, "127.0.0.1:8080", true},
      {"http://127.0.0.1:8080", "127.0.0.1:8080", true},
      {"HTTP://Ecole.Example:8080", "ecole.example:8080", true},
      {"https://ombi.ecole.example", "10.0.0.5:8080", true},
      {"http://127.0.0.1:18081", "127.0.0.1:8080", false},  // another port
      {"https://127.0.0.1:8080", "127.0.0.1:8080", false},  // another scheme
      {"http://evil.example", "127.0.0.1:8080", false},
      {"null", "127.0.0.1:8080", false},
      {"", "127.0.0.1:8080", false},
      {"http://", "", false},
      {"http://127.0.0.1:8080/", "127.0.0.1:8080", false},
  };
  for (const Case& c : cases) {
    // A null pointer becomes an absent header, which is not the same as an empty one: the first
    // case is allowed, while the case with "" is refused.
    const auto o = c.origin ? std::optional<std::string_view>(c.origin) : std::nullopt;
    EXPECT_EQ(OriginAllowed(o, c.host, allowed), c.ok)
        << (c.origin ? c.origin : "(none)") << " on " << c.host;
  }
}

// ParseOrigin brings an option's value to the form that origins are compared in: lower case, with
// a lone final slash dropped. A path, a user name, another scheme or a missing host makes it
// return false.
TEST(WebOrigin, TheOptionsOrigins) {
  struct Case {
    const char* text;
    const char* origin;  // nullptr: refused
  } cases[] = {
      {"https://Ombi.Ecole.Example/", "https://ombi.ecole.example"},
      {"http://10.0.0.5:8080", "http://10.0.0.5:8080"},
      {"http://[::1]:8080", "http://[::1]:8080"},
      {"ombi.ecole.example", nullptr},
      {"ftp://ombi.ecole.example", nullptr},
      {"https://", nullptr},
      {"https://ecole.example/ombi", nullptr},
      {"https://user@ecole.example", nullptr},
      {"null", nullptr},
  };
  for (const Case& c : cases) {
    std::string o;
    EXPECT_EQ(ParseOrigin(c.text, o), c.origin != nullptr) << c.text;
    // The output is checked only after a success; what a refused text leaves in it is not fixed
    // here.
    if (c.origin) {
      EXPECT_EQ(o, c.origin);
    }
  }
}

TEST(WebGuardOptions, DefaultsAndValues) {
  WebOptions o;
  bool help = false;
  std::string error;
  ASSERT_TRUE(ParseWebOptions({}, o, help, error));
  EXPECT_TRUE(o.allowedOrigins.empty());
  EXPECT_EQ(o.connectionsPerAddress, 16);
  EXPECT_EQ(o.sessionsPerAddress, 4);
  EXPECT_EQ(o.sessionStartsPerSecond, 2);
  ASSERT_TRUE(
      ParseWebOptions({"--allowed-origin", "https://a.example", "--allowed-origin",
                       "http://b.example:81", "--max-connections-per-address", "300",
                       "--max-sessions-per-address", "40", "--session-starts-per-second", "30"},
                      o, help, error))
      << error;
  // A repeated option adds to the list, in the order given, where the number options replace the
  // default.
  EXPECT_EQ(o.allowedOrigins,
            (std::vector<std::string>{"https://a.example", "http://b.example:81"}));
  EXPECT_EQ(o.connectionsPerAddress, 300);
  EXPECT_EQ(o.sessionsPerAddress, 40);
  EXPECT_EQ(o.sessionStartsPerSecond, 30);
  // In turn: a wildcard instead of an origin, a number below the range, a text that is no number,
  // and an option whose value is missing.
  for (const auto& bad : std::vector<std::vector<std::string>>{{"--allowed-origin", "*"},
                                                               {"--max-sessions-per-address", "0"},
                                                               {"--session-starts-per-second", "x"},
                                                               {"--max-connections-per-address"}}) {
    WebOptions b;
    EXPECT_FALSE(ParseWebOptions(bad, b, help, error)) << bad[0];
  }
  for (const char* name : {"--allowed-origin", "--max-connections-per-address",
                           "--max-sessions-per-address", "--session-starts-per-second", "proxy"})
    EXPECT_NE(std::string(kWebUsage).find(name), std::string::npos) << name;
}

TEST(WebLoginThrottle, FiveFreeThenDoublingDelays) {
  auto t = LoginThrottle::Clock::now();
  LoginThrottle th(LoginThrottle::Rules{}, t);
  const std::string a = "192.0.2.7";
  for (int i = 0; i < 5; ++i) {
    ASSERT_EQ(th.Ask(a, t), LoginThrottle::Clock::duration::zero()) << i;
    th.Wrong(a, t);
  }
  // 1 s, then 2, 4, 8 ... up to five minutes, each counted from the last wrong.
  for (const int delay : {1, 2, 4, 8, 16, 32, 64, 128, 256, 300, 300}) {
    // The fifth wrong answer brings the first delay, 1 s, and each later one doubles it. After 256
    // s the next would be 512 s, so the cap of 300 s applies, and the second 300 shows that it
    // stays there.
    EXPECT_EQ(th.Ask(a, t), seconds(delay));
    EXPECT_EQ(th.Ask(a, t + seconds(delay) - milliseconds(1)), milliseconds(1)) << delay;
    t += seconds(delay);
    // The wait is over exactly at its end, not a moment later. The wrong answer that follows at
    // this same instant starts the next delay.
    ASSERT_EQ(th.Ask(a, t), LoginThrottle::Clock::duration::zero()) << delay;
    th.Wrong(a, t);
  }
  // Another address is not held back.
  EXPECT_EQ(th.Ask("192.0.2.8", t), LoginThrottle::Clock::duration::zero());
  // The right password starts the count again.
  t += minutes(5);
  ASSERT_EQ(th.Ask(a, t), LoginThrottle::Clock::duration::zero());
  th.Right(a);
  for (int i = 0; i < 5; ++i) {
    ASSERT_EQ(th.Ask(a, t), LoginThrottle::Clock::duration::zero()) << i;
    th.Wrong(a, t);
  }
  // One second and not 300: Right cleared the count, so the five free tries were there again.
  EXPECT_EQ(th.Ask(a, t), seconds(1));
}

TEST(WebLoginThrottle, ForgottenAfterFifteenMinutes) {
  auto t = LoginThrottle::Clock::now();
  LoginThrottle th(LoginThrottle::Rules{}, t);
  for (int i = 0; i < 7; ++i) {
    t += seconds(10);
    th.Wrong("a", t);
  }
  // Seven wrong answers earn a delay of 4 s, long past by now, so zero here does not tell whether
  // the count was kept. The next wrong answer does.
  EXPECT_EQ(th.Ask("a", t + minutes(15) - seconds(1)), LoginThrottle::Clock::duration::zero());
  th.Wrong("a", t + minutes(15) - seconds(1));  // the 8th in a row: 8 s
  // One second into the 8 s delay. Had the count been dropped, that wrong answer would have been a
  // free first one and this would be zero.
  EXPECT_GT(th.Ask("a", t + minutes(15)), LoginThrottle::Clock::duration::zero());
  // The last wrong answer came at 14 min 59 s, so this is 15 min 1 s after it, just past the time
  // of forgetting.
  t += 2 * minutes(15);
  for (int i = 0; i < 5; ++i) {
    ASSERT_EQ(th.Ask("a", t), LoginThrottle::Clock::duration::zero()) << i;
    th.Wrong("a", t);
  }
  EXPECT_EQ(th.Ask("a", t), seconds(1));
}

TEST(WebLoginThrottle, ACapOverAllAddresses) {
  const auto t = LoginThrottle::Clock::now();
  LoginThrottle th(LoginThrottle::Rules{}, t);
  // Forty checks at once (four seconds' worth), from as many addresses.
  int checked = 0;
  // Each address is new and has no delay of its own, so a refusal can only come from the cap they
  // share.
  for (int i = 0; i < 100; ++i) {
    const std::string a = "10.0.0." + std::to_string(i);
    if (th.Ask(a, t) == LoginThrottle::Clock::duration::zero()) {
      ++checked;
      th.Wrong(a, t);
    } else {
      EXPECT_EQ(th.Ask(a, t), seconds(1));
    }
  }
  EXPECT_EQ(checked, 40);
  // Then ten a second.
  checked = 0;
  // Wrong is not called here, yet only ten pass: an Ask that returns zero uses up one of the
  // shared checks itself.
  for (int i = 0; i < 100; ++i)
    if (th.Ask("10.1.0." + std::to_string(i), t + seconds(1)) ==
        LoginThrottle::Clock::duration::zero())
      ++checked;
  EXPECT_EQ(checked, 10);
}

TEST(WebLoginThrottle, OneSummaryPerAddress) {
  auto t = LoginThrottle::Clock::now();
  LoginThrottle th(LoginThrottle::Rules{}, t);
  // Five tries pass and are wrong; the other four meet the delay at the same instant, and Ask
  // counts them as refused.
  for (int i = 0; i < 9; ++i)
    if (th.Ask("a", t) == LoginThrottle::Clock::duration::zero()) th.Wrong("a", t);
  th.Wrong("b", t);
  const auto s = th.TakeSummaries(t);
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].address, "a");
  EXPECT_EQ(s[0].wrong, 5);
  EXPECT_EQ(s[0].refused, 4);
  EXPECT_EQ(s[1].address, "b");
  EXPECT_EQ(s[1].wrong, 1);
  EXPECT_EQ(s[1].refused, 0);
  EXPECT_TRUE(th.TakeSummaries(t).empty());  // nothing new
}

TEST(WebAddressLimits, ConnectionsSessionsAndStarts) {
  auto t = AddressLimits::Clock::now();
  AddressLimits l(AddressLimits::Limits{.connections = 2, .sessions = 3, .startsPerSecond = 1});
  EXPECT_TRUE(l.OpenConnection("a", t));
  EXPECT_TRUE(l.OpenConnection("a", t));
  EXPECT_FALSE(l.OpenConnection("a", t));
  EXPECT_TRUE(l.OpenConnection("b", t));
  l.CloseConnection("a");
  EXPECT_TRUE(l.OpenConnection("a", t));

  using S = AddressLimits::Start;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(l.StartSession("a", t), S::Allowed) << i;
  // Refused for the number open, which must not use up a start: otherwise the fourth start below
  // would be TooFast.
  EXPECT_EQ(l.StartSession("a", t), S::TooMany);
  EXPECT_EQ(l.StartSession("b", t), S::Allowed);
  for (int i = 0; i < 3; ++i) l.EndSession("a");
  // Those three and this one are the four at once, then one a second.
  EXPECT_EQ(l.StartSession("a", t), S::Allowed);
  EXPECT_EQ(l.StartSession("a", t), S::TooFast);
  l.EndSession("a");
  // No session is open now, so only the rate refuses: 0.9 of a start has come back, and the
  // refusal leaves it there to reach a whole one at 1 s.
  EXPECT_EQ(l.StartSession("a", t + milliseconds(900)), S::TooFast);
  EXPECT_EQ(l.StartSession("a", t + seconds(1)), S::Allowed);
}

TEST(WebAddressLimits, AnAddressThatHoldsNothingIsForgotten) {
  const auto t = AddressLimits::Clock::now();
  auto l = std::make_shared<AddressLimits>(AddressLimits::Limits{});
  {
    ASSERT_TRUE(l->OpenConnection("a", t));
    // The hold takes over the connection opened just above and closes it at the end of the block;
    // it must not be closed by hand as well.
    AddressHold held(l, "a", AddressHold::Kind::Connection);
    ASSERT_TRUE(l->OpenConnection("b", t));
    l->CloseConnection("b");
    EXPECT_FALSE(l->OpenConnection("a", t));  // held
    l->Sweep(t + minutes(2));
    // Sweep drops "b", which has closed its connection, and keeps "a" however old, as its count is
    // still needed.
    EXPECT_EQ(l->Addresses(), 1u);
  }
  EXPECT_TRUE(l->OpenConnection("a", t));  // the hold has let it go
  l->CloseConnection("a");
  l->Sweep(t + minutes(2));
  EXPECT_EQ(l->Addresses(), 0u);
}

TEST(WebInputBudget, TryTakeTakesOnlyWhatIsThere) {
  const auto t0 = InputBudget::Clock::now();
  InputBudget b(1, t0);  // four at once
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(b.TryTake(1, t0)) << i;
  EXPECT_FALSE(b.TryTake(1, t0));
  // One byte has come back, too few for two. The refusal must take nothing, or the single byte
  // asked for next at the same instant would fail.
  EXPECT_FALSE(b.TryTake(2, t0 + seconds(1)));
  EXPECT_TRUE(b.TryTake(1, t0 + seconds(1)));
}

}  // namespace
}  // namespace ombi::web
