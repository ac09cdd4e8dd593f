#pragma once
// ombiweb under attack, for bench_web_load: how many wrong passwords a
// second it checks from one address and from eight, and how a second
// address fares (page loads, ombi starts) while one address keeps 250 slow
// half-sent requests open. All on loopback, each loop bounded in time.
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/ServerProcess.h"
#include "tests/support/VtScreen.h"
#include "tests/support/WebLoopback.h"

namespace ombi::bench {

using AttackClock = std::chrono::steady_clock;

// Reads one response on a kept connection; its status, 0 if none in ms.
inline int ReadStatus(int fd, std::string& pending, int ms) {
  const auto end = AttackClock::now() + std::chrono::milliseconds(ms);
  char buf[4096];
  for (;;) {
    const size_t head = pending.find("\r\n\r\n");
    if (head != std::string::npos) {
      const size_t cl = pending.find("Content-Length: ");
      const size_t body = cl < head ? std::strtoul(pending.c_str() + cl + 16, nullptr, 10) : 0;
      if (pending.size() >= head + 4 + body) {
        const int status = std::atoi(pending.c_str() + 9);
        pending.erase(0, head + 4 + body);
        return status;
      }
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(end - AttackClock::now()).count();
    pollfd p{fd, POLLIN, 0};
    if (left <= 0 || poll(&p, 1, static_cast<int>(left)) <= 0) return 0;
    const ssize_t n = recv(fd, buf, sizeof buf, 0);
    if (n <= 0) return 0;
    pending.append(buf, static_cast<size_t>(n));
  }
}

struct Guesses {
  long checked = 0, refused = 0;
};

// One guesser: wrong passwords on one kept connection for the time given.
inline Guesses Guess(int port, const std::string& from, AttackClock::time_point end) {
  Guesses g;
  const std::string req =
      "POST /teacher/login HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 5\r\n\r\ncraie";
  int fd = -1;
  std::string pending;
  for (long i = 0; i < 5'000'000 && AttackClock::now() < end; ++i) {
    if (fd < 0) {
      fd = webtest::OpenConnection(port, from);
      pending.clear();
      if (fd < 0) break;
    }
    const int status =
        send(fd, req.data(), req.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(req.size())
            ? ReadStatus(fd, pending, 5000)
            : 0;
    if (status == 403) ++g.checked;
    if (status == 429) ++g.refused;
    if (status != 403 && status != 429) {
      close(fd);
      fd = -1;
    }
  }
  if (fd >= 0) close(fd);
  return g;
}

inline void PrintGuessRate(const std::string& server, const std::string& room,
                           const std::string& dir, int addresses, int seconds) {
  const std::string pw = dir + "/teacher.pw";
  std::ofstream(pw) << "Craie verte 42\n";
  webtest::ServerProcess srv(server, room, {"--teacher-password-file", pw}, dir + "/guess.log");
  if (!srv.Ready()) {
    std::printf("  (the server did not start)\n");
    return;
  }
  const auto end = AttackClock::now() + std::chrono::seconds(seconds);
  std::vector<Guesses> got(static_cast<size_t>(addresses));
  std::vector<std::thread> guessers;
  for (int i = 0; i < addresses; ++i)
    guessers.emplace_back([&, i] {
      got[static_cast<size_t>(i)] = Guess(srv.Port(), "127.0.0." + std::to_string(10 + i), end);
    });
  for (auto& t : guessers) t.join();
  Guesses all;
  for (const Guesses& g : got) {
    all.checked += g.checked;
    all.refused += g.refused;
  }
  srv.Stop();
  std::printf(
      "  wrong passwords from %d address%s for %d s: %ld checked (%.1f/s), %ld refused "
      "with 429\n",
      addresses, addresses == 1 ? "" : "es", seconds, all.checked,
      static_cast<double>(all.checked) / seconds, all.refused);
}

// The page from the address from: true for a 200 with the page's script.
inline bool LoadsThePage(int port, const std::string& from) {
  const int fd = webtest::OpenConnection(port, from);
  if (fd < 0) return false;
  const std::string req = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
  std::string got;
  if (send(fd, req.data(), req.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(req.size())) {
    const auto end = AttackClock::now() + std::chrono::seconds(5);
    char buf[8192];
    while (AttackClock::now() < end) {
      pollfd p{fd, POLLIN, 0};
      if (poll(&p, 1, 200) <= 0) continue;
      const ssize_t n = recv(fd, buf, sizeof buf, 0);
      if (n <= 0) break;
      got.append(buf, static_cast<size_t>(n));
    }
  }
  close(fd);
  return got.compare(0, 12, "HTTP/1.1 200") == 0 && got.find("ombiweb.js") != std::string::npos;
}

// ombi from the address from: true once its title screen shows.
inline bool StartsOmbi(int port, const std::string& from) {
  namespace asio = boost::asio;
  namespace beast = boost::beast;
  asio::io_context ioc;
  beast::websocket::stream<beast::tcp_stream> ws(ioc);
  beast::flat_buffer in;
  vt::VtScreen screen;
  bool shown = false;
  auto& sock = beast::get_lowest_layer(ws).socket();
  if (!webtest::BindFrom(sock, from)) return false;
  std::function<void()> read = [&] {
    ws.async_read(in, [&](const beast::error_code& e, size_t) {
      if (e) return;
      if (!ws.got_text()) screen.Feed(beast::buffers_to_string(in.data()));
      in.consume(in.size());
      shown = screen.Shows("[ENTREE]");
      if (!shown) read();
    });
  };
  const asio::ip::tcp::endpoint to(asio::ip::make_address("127.0.0.1"),
                                   static_cast<unsigned short>(port));
  beast::get_lowest_layer(ws).async_connect(to, [&](const beast::error_code& e) {
    if (e) return;
    ws.async_handshake("127.0.0.1:" + std::to_string(port), "/ws", [&](const beast::error_code& h) {
      if (!h) read();
    });
  });
  const auto end = AttackClock::now() + std::chrono::seconds(10);
  while (!shown && AttackClock::now() < end && !ioc.stopped())
    ioc.run_for(std::chrono::milliseconds(50));
  beast::error_code ignored;
  sock.close(ignored);
  ioc.run_for(std::chrono::milliseconds(50));
  return shown;
}

// 250 half-sent requests from 127.0.0.1, each reopened as the server closes
// it, while 127.0.0.2 loads the page and starts ombi twice a second.
inline void PrintSlowFlood(const std::string& server, const std::string& room,
                           const std::string& dir, const std::vector<std::string>& extra,
                           const char* what, int seconds) {
  webtest::ServerProcess srv(server, room, extra, dir + "/flood.log");
  if (!srv.Ready()) {
    std::printf("  (the server did not start)\n");
    return;
  }
  std::atomic<bool> done{false};
  std::atomic<long> reopened{0};
  std::thread flood([&] {
    std::vector<int> fds(250, -1);
    const char half[] = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    while (!done) {
      for (int& fd : fds) {
        if (fd >= 0) {
          pollfd p{fd, POLLIN, 0};
          char buf[512];
          if (poll(&p, 1, 0) <= 0 || recv(fd, buf, sizeof buf, MSG_DONTWAIT) > 0) continue;
          close(fd);
          ++reopened;
        }
        fd = webtest::OpenConnection(srv.Port(), "127.0.0.1");
        if (fd >= 0) send(fd, half, sizeof half - 1, MSG_NOSIGNAL);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    for (int fd : fds)
      if (fd >= 0) close(fd);
  });
  std::this_thread::sleep_for(std::chrono::seconds(1));  // the flood in place
  int tries = 0, pages = 0, starts = 0;
  const auto end = AttackClock::now() + std::chrono::seconds(seconds);
  while (AttackClock::now() < end) {
    const auto next = AttackClock::now() + std::chrono::milliseconds(500);
    ++tries;
    pages += LoadsThePage(srv.Port(), "127.0.0.2");
    starts += StartsOmbi(srv.Port(), "127.0.0.2");
    std::this_thread::sleep_until(next);
  }
  done = true;
  flood.join();
  srv.Stop();
  std::printf(
      "  %s: a second address loaded the page %d of %d times (%.0f %%), started ombi %d of "
      "%d (%.0f %%); the flood reopened %ld connections\n",
      what, pages, tries, 100.0 * pages / tries, starts, tries, 100.0 * starts / tries,
      reopened.load());
}

inline void PrintAttacks(const std::string& server, const std::string& room,
                         const std::string& dir) {
  std::printf("ombiweb under attack:\n");
  PrintGuessRate(server, room, dir, 1, 5);
  PrintGuessRate(server, room, dir, 8, 5);
  PrintSlowFlood(server, room, dir, {}, "slow-request flood from one address, default limits", 10);
  PrintSlowFlood(server, room, dir, {"--max-connections-per-address", "10000"},
                 "the same without a per-address limit", 10);
}

}  // namespace ombi::bench
