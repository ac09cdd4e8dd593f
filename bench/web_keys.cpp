// Keys typed one at a time at ombi's name prompt (letters, then as many
// backspaces), on a terminal and under ombiweb: the bytes each key's echo
// costs on both, and under ombiweb the system calls each key costs the
// server and the pupil's program, counted by strace -ff from each key to its
// echo,
// beside the floor: for the server one receive, one pty write, one pty read
// and one send; for the program one wait, one read and one write.
//   bench_web_keys OMBIWEB OMBI DEMO_DIR [KEYS]
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/ServerProcess.h"
#include "tests/support/VtScreen.h"

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = boost::beast::websocket;
namespace fs = std::filesystem;
using std::chrono::milliseconds;

constexpr int kQuietMs = 150;   // no output for this long: the key is shown
constexpr int kFieldWidth = 8;  // the name field

// The i-th key: eight letters, then eight backspaces, over and over.
std::string Key(int i) {
  const int k = i % (2 * kFieldWidth);
  return k < kFieldWidth ? std::string(1, static_cast<char>('a' + k)) : std::string("\x7f");
}

// What ombi sends through one side, the terminal or the page.
class Side {
 public:
  virtual ~Side() = default;
  virtual void Send(const std::string& key) = 0;
  // Takes what comes until nothing has come for quietMs (after the first
  // bytes, with untilSome); gives its bytes.
  virtual std::string Drain(int quietMs, bool untilSome = false) = 0;

  // Plays what comes until the screen shows text.
  bool WaitFor(const std::string& text, int ms = 20000) {
    for (int waited = 0; waited < ms && !screen.Shows(text); waited += 50) screen.Feed(Drain(50));
    return screen.Shows(text);
  }
  // The bytes each key costs, over keys keys. Each key is typed right after
  // the clock's tick, so that its echo is all that comes until the quiet;
  // the windows from each key to its quiet are kept for the system calls.
  double BytesPerKey(int keys) {
    long bytes = 0;
    for (int i = 0; i < keys; ++i) {
      Drain(1500, true);
      const double from = Now();
      Send(Key(i));
      bytes += static_cast<long>(Drain(kQuietMs).size());
      windows.push_back({from, Now()});
    }
    return static_cast<double>(bytes) / keys;
  }

  static double Now() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return static_cast<double>(t.tv_sec) + t.tv_nsec / 1e9;
  }

  std::vector<std::pair<double, double>> windows;  // seconds, as strace -ttt writes them
  ombi::vt::VtScreen screen;
};

// ombi on a pseudo-terminal of 80 x 25, as a terminal of 16 colours runs it.
class TerminalSide : public Side {
 public:
  TerminalSide(const std::string& ombi, const fs::path& dir) {
    winsize ws{};
    ws.ws_col = 80;
    ws.ws_row = 25;
    pid_ = forkpty(&fd_, nullptr, nullptr, &ws);
    if (pid_ == 0) {
      if (chdir(dir.c_str()) != 0) _exit(126);
      setenv("TERM", "xterm-256color", 1);
      unsetenv("COLORTERM");
      execl(ombi.c_str(), "ombi", static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~TerminalSide() override {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (fd_ >= 0) close(fd_);
  }
  void Send(const std::string& key) override {
    if (write(fd_, key.data(), key.size()) < 0) std::perror("write");
  }
  std::string Drain(int quietMs, bool untilSome) override {
    std::string got;
    pollfd p{fd_, POLLIN, 0};
    char buf[8192];
    while (poll(&p, 1, got.empty() || !untilSome ? quietMs : kQuietMs) > 0) {
      const ssize_t n = read(fd_, buf, sizeof buf);
      if (n <= 0) break;
      got.append(buf, static_cast<size_t>(n));
    }
    return got;
  }

 private:
  int fd_ = -1;
  pid_t pid_ = -1;
};

// The pupils' page: a WebSocket to ombiweb, its binary messages' bytes.
class WebSide : public Side {
 public:
  explicit WebSide(int port) : ws_(ioc_) {
    asio::ip::tcp::resolver resolver(ioc_);
    beast::get_lowest_layer(ws_).connect(asio::ip::tcp::endpoint(
        asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port)));
    ws_.handshake("127.0.0.1:" + std::to_string(port), "/ws");
    ws_.binary(true);
    Read();
  }
  void Send(const std::string& key) override { ws_.write(asio::buffer(key)); }
  std::string Drain(int quietMs, bool untilSome) override {
    got_.clear();
    const auto end = std::chrono::steady_clock::now() + milliseconds(quietMs);
    while (untilSome && got_.empty() && !closed_ && std::chrono::steady_clock::now() < end)
      ioc_.run_one_until(end);
    for (;;) {
      const size_t before = got_.size();
      ioc_.run_for(milliseconds(untilSome ? kQuietMs : quietMs));
      if (got_.size() == before || closed_) break;
    }
    return got_;
  }

 private:
  void Read() {
    ws_.async_read(in_, [this](const beast::error_code& ec, size_t) {
      if (ec) {
        closed_ = true;
        return;
      }
      if (!ws_.got_text()) got_ += beast::buffers_to_string(in_.data());
      in_.consume(in_.size());
      Read();
    });
  }

  asio::io_context ioc_;
  websocket::stream<beast::tcp_stream> ws_;
  beast::flat_buffer in_;
  std::string got_;
  bool closed_ = false;
};

// The system calls that strace's files (one per process or thread, with
// -ttt times) show in the windows: the server's, and those of the processes
// that ran the program.
struct Calls {
  long server = 0, program = 0, again = 0;
  std::map<std::string, long> byName;  // the server's
};

Calls CountCalls(const fs::path& dir, const std::string& program,
                 const std::vector<std::pair<double, double>>& windows) {
  Calls c;
  auto inWindow = [&windows](double t) {
    for (const auto& [from, to] : windows)
      if (t >= from && t <= to) return true;
    return false;
  };
  for (const auto& e : fs::directory_iterator(dir)) {
    std::ifstream in(e.path());
    std::vector<std::string> calls;
    bool isProgram = false;
    for (std::string line; std::getline(in, line);) {
      const size_t space = line.find(' ');
      if (space == std::string::npos) continue;
      const std::string call = line.substr(space + 1);
      if (call.rfind("execve(\"" + program + "\"", 0) == 0) isProgram = true;
      if (call.empty() || call[0] == '+' || call[0] == '-') continue;
      if (inWindow(std::atof(line.c_str()))) calls.push_back(call);
    }
    for (const std::string& call : calls) {
      (isProgram ? c.program : c.server) += 1;
      if (isProgram) continue;
      if (call.find("EAGAIN") != std::string::npos) ++c.again;
      ++c.byName[call.substr(0, call.find('('))];
    }
  }
  return c;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: bench_web_keys OMBIWEB OMBI DEMO_DIR [KEYS]\n");
    return 2;
  }
  const std::string server = fs::canonical(argv[1]).string();
  const std::string ombi = fs::canonical(argv[2]).string();
  const int keys = argc > 4 ? std::max(2, std::atoi(argv[4])) : 32;
  const fs::path dir = fs::temp_directory_path() / ("ombi_bench_keys_" + std::to_string(getpid()));
  fs::create_directories(dir / "classe");
  fs::create_directories(dir / "trace");
  for (const auto& e : fs::directory_iterator(argv[3]))
    if (e.path().extension() == ".OMD")
      fs::copy_file(e.path(), dir / "classe" / e.path().filename());

  double terminalBytes = 0;
  {
    TerminalSide term(ombi, dir / "classe");
    if (!term.WaitFor("[ENTREE]")) return std::fprintf(stderr, "ombi did not start\n"), 1;
    term.Send("\r");
    if (!term.WaitFor("Eleve : ")) return std::fprintf(stderr, "no name prompt\n"), 1;
    term.Drain(kQuietMs, false);
    terminalBytes = term.BytesPerKey(keys);
  }

  // ombiweb under strace, through a script that ServerProcess starts.
  const fs::path script = dir / "traced_ombiweb";
  std::ofstream(script) << "#!/bin/sh\nexec strace -qq -ttt -ff -o '"
                        << (dir / "trace" / "trace").string() << "' '" << server << "' \"$@\"\n";
  fs::permissions(script, fs::perms::owner_all);
  double webBytes = 0;
  Calls calls;
  {
    ombi::webtest::ServerProcess srv(script.string(), (dir / "classe").string(), {},
                                     (dir / "server.log").string());
    if (!srv.Ready())
      return std::fprintf(stderr, "ombiweb did not start:\n%s", srv.Log().c_str()), 1;
    WebSide web(srv.Port());
    if (!web.WaitFor("[ENTREE]")) return std::fprintf(stderr, "no title screen\n"), 1;
    web.Send("\r");
    if (!web.WaitFor("Eleve : ")) return std::fprintf(stderr, "no name prompt\n"), 1;
    web.Drain(kQuietMs, false);
    webBytes = web.BytesPerKey(keys);
    std::this_thread::sleep_for(milliseconds(300));
    calls = CountCalls(dir / "trace", ombi, web.windows);
    // strace would leave the server running if it were the one ended.
    for (const pid_t traced : srv.Children()) kill(traced, SIGTERM);
  }
  fs::remove_all(dir);

  auto per = [keys](long n) { return static_cast<double>(n) / keys; };
  const double serverPerKey = per(calls.server), programPerKey = per(calls.program);
  std::printf("keys at the name prompt, one at a time after the clock's tick (%d keys)\n", keys);
  std::printf("  bytes per key: terminal %.1f, ombiweb %.1f: %.2fx (goal 1.0x)\n", terminalBytes,
              webBytes, terminalBytes > 0 ? webBytes / terminalBytes : 0);
  std::printf(
      "  system calls per key under ombiweb: server %.1f vs floor 4: %.2fx, %.1f of them EAGAIN\n",
      serverPerKey, serverPerKey / 4, per(calls.again));
  std::printf("    the pupil's program %.1f vs floor 3: %.2fx\n", programPerKey, programPerKey / 3);
  std::printf("    the server's, by call:");
  for (const auto& [name, n] : calls.byName) std::printf(" %s %.1f", name.c_str(), per(n));
  std::printf("\n");
  return 0;
}
