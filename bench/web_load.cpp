// ombiweb under a class's load: N pupils' connections (200), each at the
// student program's name prompt typing K keys a second (5), for S seconds
// (20). Measures the time from a key's message to the message that shows it
// on the pupil's screen (p50, p99), and the server's CPU and memory. Each
// pupil comes from an address of its own (127.0.1.1, 127.0.1.2, ...), as in
// a classroom. Then the measures of WebAttacks.h.
//   bench_web_load [OMBIWEB] [DEMO_DIR] [N] [S] [K]
#include <unistd.h>

#include <algorithm>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "bench/WebAttacks.h"
#include "tests/support/ServerProcess.h"
#include "tests/support/VtScreen.h"

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = boost::beast::websocket;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The name field: row 24, eight cells from column 15.
constexpr int kFieldCol = 15, kFieldRow = 24, kFieldWidth = 8;

// A key that was sent and whose effect has not yet been seen on the screen.
struct Pending {
  std::string shows;  // what the field shows once the key is taken
  Clock::time_point sent;
};

struct Pupil : std::enable_shared_from_this<Pupil> {
  enum class Phase { Connecting, Title, Prompt, Ready, Failed };

  Pupil(asio::io_context& ioc, int port, std::string from)
      : ws(ioc), timer(ioc), port(port), from(std::move(from)) {}

  void Start() {
    auto self = shared_from_this();
    if (!ombi::webtest::BindFrom(beast::get_lowest_layer(ws).socket(), from)) return Fail();
    const asio::ip::tcp::endpoint ep(asio::ip::make_address("127.0.0.1"),
                                     static_cast<unsigned short>(port));
    beast::get_lowest_layer(ws).expires_after(std::chrono::seconds(30));
    beast::get_lowest_layer(ws).async_connect(ep, [self](const beast::error_code& ec) {
      if (ec) return self->Fail();
      self->ws.async_handshake("127.0.0.1:" + std::to_string(self->port), "/ws",
                               [self](const beast::error_code& e) {
                                 if (e) return self->Fail();
                                 beast::get_lowest_layer(self->ws).expires_never();
                                 self->phase = Phase::Title;
                                 self->Read();
                               });
    });
  }

  // Only marks the pupil: no further read is started, and Type stops at its next tick because the
  // phase is no longer Ready.
  void Fail() { phase = Phase::Failed; }

  // Keeps one read outstanding by starting the next from the handler of the last. Text messages
  // are dropped; binary ones are the terminal's output.
  void Read() {
    auto self = shared_from_this();
    ws.async_read(in, [self](const beast::error_code& ec, size_t) {
      if (ec) return self->Fail();
      // Taken before the screen is updated, so that the benchmark's own decoding is not counted in
      // the latency.
      const auto now = Clock::now();
      if (!self->ws.got_text()) {
        self->screen.Feed(beast::buffers_to_string(self->in.data()));
        self->Look(now);
      }
      // The buffer must be emptied, or the next message would be appended to this one and fed to
      // the screen twice.
      self->in.consume(self->in.size());
      self->Read();
    });
  }

  void Look(Clock::time_point now) {
    if (phase == Phase::Title && screen.Shows("[ENTREE]")) {
      phase = Phase::Prompt;
      Send("\r");
    } else if (phase == Phase::Prompt && screen.Shows("Eleve : ")) {
      phase = Phase::Ready;
    } else if (phase == Phase::Ready && !pending.empty()) {
      // A later key's state seen means the earlier ones were shown too.
      const std::string field = screen.Text(kFieldCol, kFieldRow, kFieldWidth);
      // The search runs from the oldest key, since the same text occurs both while typing and
      // while erasing. With "a", "ab" and "abc" pending and "ab" in the field, i is 1: the first
      // two are removed with the same arrival time and "abc" stays. A field that matches nothing
      // leaves the queue as it is.
      for (size_t i = 0; i < pending.size(); ++i) {
        if (pending[i].shows != field) continue;
        for (size_t k = 0; k <= i; ++k) {
          // Keys are removed during the warm-up too, so that the queue keeps in step; only their
          // times are left out.
          if (measuring) latencies.push_back(now - pending.front().sent);
          pending.pop_front();
        }
        break;
      }
    }
  }

  // A WebSocket stream allows one write at a time, so a message starts a write only when the queue
  // was empty; otherwise the running write's handler sends it in turn.
  void Send(std::string bytes) {
    out.push_back(std::move(bytes));
    if (out.size() == 1) Write();
  }

  void Write() {
    auto self = shared_from_this();
    ws.binary(true);
    // The buffer refers to the string in the queue, which therefore stays there until the write
    // has ended. Adding to the back of a deque does not move it.
    ws.async_write(asio::buffer(out.front()), [self](const beast::error_code& ec, size_t) {
      if (ec) return self->Fail();
      self->out.pop_front();
      if (!self->out.empty()) self->Write();
    });
  }

  // Eight letters, then eight backspaces, over and over.
  void Type(Clock::time_point at, Clock::duration period, Clock::time_point end) {
    // The next tick is reckoned from the planned time, not from now, so a late handler does not
    // slow the typing rate.
    timer.expires_at(at);
    auto self = shared_from_this();
    timer.async_wait([self, at, period, end](const beast::error_code& ec) {
      if (ec || self->phase != Phase::Ready || Clock::now() >= end) return;
      // Erasing starts at eight letters and goes on until none is left, which makes a cycle of 16
      // keys: "a" to "abcdefgh", then back to an empty field.
      const bool erase = self->typed == kFieldWidth || (self->erasing && self->typed > 0);
      self->erasing = erase;
      if (erase) {
        --self->typed;
        self->Send("\x7f");
      } else {
        ++self->typed;
        self->Send(std::string(1, static_cast<char>('a' + self->typed - 1)));
      }
      std::string shows;
      for (int i = 0; i < self->typed; ++i) shows += static_cast<char>('a' + i);
      // Padded with blanks because Look compares it for equality with all eight cells of the
      // field.
      shows.resize(kFieldWidth, ' ');
      self->pending.push_back({shows, Clock::now()});
      ++self->sentKeys;
      self->Type(at + period, period, end);
    });
  }

  websocket::stream<beast::tcp_stream> ws;
  asio::steady_timer timer;
  int port;
  std::string from;
  beast::flat_buffer in;
  ombi::vt::VtScreen screen;
  Phase phase = Phase::Connecting;
  // The front message is the one being written.
  std::deque<std::string> out;
  std::deque<Pending> pending;
  std::vector<Clock::duration> latencies;
  // Letters in the field once every key sent so far has been taken, which may be ahead of the
  // screen.
  int typed = 0;
  bool erasing = false;
  bool measuring = false;
  long sentKeys = 0;
};

// User and system time of the process, fields 14 and 15 of its stat line, turned from clock ticks
// into seconds; 0 if the line cannot be read.
double CpuSeconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string s((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The program name in parentheses may itself hold blanks or parentheses, so counting starts
  // after the last one, at field 3.
  const size_t close = s.rfind(')');
  if (close == std::string::npos) return 0;
  std::istringstream rest(s.substr(close + 2));
  std::string field;
  long utime = 0, stime = 0;
  for (int i = 3; i <= 15 && rest >> field; ++i) {
    if (i == 14) utime = std::stol(field);
    if (i == 15) stime = std::stol(field);
  }
  return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The value in kB of a line such as "VmRSS:    5120 kB"; the key includes its colon. Gives 0 when
// the process or the line is not there.
long StatusKb(pid_t pid, const std::string& key) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(in, line))
    if (line.compare(0, key.size(), key) == 0) return std::atol(line.c_str() + key.size() + 1);
  return 0;
}

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

}  // namespace

int main(int argc, char** argv) {
  const std::string server = argc > 1 ? argv[1] : "build/ombiweb";
  const std::string demo = argc > 2 ? argv[2] : "demo";
  const int count = argc > 3 ? std::atoi(argv[3]) : 200;
  const int seconds = argc > 4 ? std::atoi(argv[4]) : 20;
  const int rate = argc > 5 ? std::atoi(argv[5]) : 5;
  if (count < 1 || seconds < 1 || rate < 1) {
    std::fprintf(stderr, "usage: bench_web_load [OMBIWEB] [DEMO_DIR] [N] [S] [K]\n");
    return 2;
  }
  const fs::path dir = fs::temp_directory_path() / ("ombiweb_bench_" + std::to_string(getpid()));
  fs::create_directories(dir / "classe");
  for (const auto& e : fs::directory_iterator(demo))
    if (e.path().extension() == ".OMD")
      fs::copy_file(e.path(), dir / "classe" / e.path().filename());
  int code = 0;
  {
    ombi::webtest::ServerProcess srv(server, (dir / "classe").string(),
                                     {"--max-connections", std::to_string(count)},
                                     (dir / "server.log").string());
    if (!srv.Ready()) {
      std::fprintf(stderr, "the server did not start:\n%s", srv.Log().c_str());
      fs::remove_all(dir);
      return 1;
    }
    asio::io_context ioc(1);
    std::vector<std::shared_ptr<Pupil>> pupils;
    for (int i = 0; i < count; ++i)
      pupils.push_back(std::make_shared<Pupil>(
          ioc, srv.Port(),
          "127.0." + std::to_string(1 + i / 250) + "." + std::to_string(1 + i % 250)));
    // The pupils arrive over a second or two, as a class does.
    asio::steady_timer arrive(ioc);
    size_t next = 0;
    std::function<void()> admit = [&] {
      if (next < pupils.size()) pupils[next++]->Start();
      if (next < pupils.size()) {
        arrive.expires_after(std::chrono::milliseconds(5));
        arrive.async_wait([&](const beast::error_code&) { admit(); });
      }
    };
    admit();
    const auto setupEnd = Clock::now() + std::chrono::seconds(60);
    auto ready = [&] {
      return std::count_if(pupils.begin(), pupils.end(),
                           [](const auto& p) { return p->phase == Pupil::Phase::Ready; });
    };
    while (ready() < count && Clock::now() < setupEnd) ioc.run_for(std::chrono::milliseconds(50));
    const long atPrompt = ready();
    std::printf("ombiweb: %ld of %d connections at the name prompt\n", atPrompt, count);

    // A second of typing to warm up, then the measure.
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / rate;
    const auto start = Clock::now();
    const auto measureFrom = start + std::chrono::seconds(1);
    const auto end = measureFrom + std::chrono::seconds(seconds);
    std::mt19937 rng(42);
    std::uniform_int_distribution<long> phase(0, period.count() - 1);
    for (auto& p : pupils) p->Type(start + Clock::duration(phase(rng)), period, end);
    ioc.run_until(measureFrom);
    for (auto& p : pupils) p->measuring = true;
    const double cpu0 = CpuSeconds(srv.Pid());
    const auto t0 = Clock::now();
    ioc.run_until(end);
    const double cpu1 = CpuSeconds(srv.Pid());
    const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
    // The last keys' echoes.
    ioc.run_for(std::chrono::milliseconds(500));

    std::vector<Clock::duration> all;
    long pendingLeft = 0;
    for (auto& p : pupils) {
      all.insert(all.end(), p->latencies.begin(), p->latencies.end());
      pendingLeft += static_cast<long>(p->pending.size());
    }
    std::sort(all.begin(), all.end());
    auto pct = [&all](double q) {
      return all.empty() ? 0.0
                         : Ms(all[std::min(all.size() - 1, static_cast<size_t>(q * all.size()))]);
    };
    long programsKb = 0;
    for (pid_t k : srv.Children()) programsKb += StatusKb(k, "VmRSS:");
    std::printf("ombiweb: %d connections typing %d keys/s for %d s: %zu keys echoed, %ld not\n",
                count, rate, seconds, all.size(), pendingLeft);
    std::printf("  keystroke to echo: p50 %.2f ms, p99 %.2f ms, max %.2f ms\n", pct(0.50),
                pct(0.99), all.empty() ? 0.0 : Ms(all.back()));
    std::printf("  server CPU: %.1f %% of one core (%.2f s in %.1f s)\n",
                100.0 * (cpu1 - cpu0) / wall, cpu1 - cpu0, wall);
    std::printf("  server memory: %.1f MB resident (peak %.1f MB)\n",
                StatusKb(srv.Pid(), "VmRSS:") / 1024.0, StatusKb(srv.Pid(), "VmHWM:") / 1024.0);
    std::printf("  the %zu programs: %.1f MB resident in all\n", srv.Children().size(),
                programsKb / 1024.0);
    if (atPrompt < count || all.empty()) code = 1;
    for (auto& p : pupils) {
      beast::error_code ignored;
      beast::get_lowest_layer(p->ws).socket().close(ignored);
    }
    ioc.run_for(std::chrono::milliseconds(200));
    srv.Stop();
  }
  ombi::bench::PrintAttacks(server, (dir / "classe").string(), dir.string());
  fs::remove_all(dir);
  return code;
}
