// The run history and the class page at a school year's size:
//   - the class page (the grid, as /teacher/class answers it) for 30 pupils,
//     10 lessons and about 100,000 runs, and a pupil's page with its chart;
//   - appending a run while 50 pupils' programs append at the same moment,
//     each run from its own process, as the student program does.
// Targets: a page under 100 ms, an append under 5 ms.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "shared/classroom/RunHistory.h"
#include "tests/support/GeneratedClass.h"
#include "web/ClassData.h"
#include "web/ClassPage.h"

namespace {

using namespace ombi;
using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

void ClassPage(const std::filesystem::path& dir) {
  const support::ClassShape shape{
      .pupils = 30, .lessons = 10, .exercises = 8, .runs = 100000, .pushedOut = true};
  const std::vector<HistoryRun> runs = support::MakeClass(dir, shape);
  double grid = 1e9, pupil = 1e9;
  std::size_t bytes = 0;
  for (int i = 0; i < 10; ++i) {
    auto t = Clock::now();
    const Classroom room = web::ReadClass(dir.string());
    bytes = web::GridPage(web::MakeGrid(ClassTotalRows(room, {}))).size();
    grid = std::min(grid, MsSince(t));
    t = Clock::now();
    const Classroom again = web::ReadClass(dir.string());
    web::PupilPage(web::MakePupil(again, support::PupilName(0)));
    pupil = std::min(pupil, MsSince(t));
  }
  std::printf(
      "class page: %zu runs, 30 pupils, 10 lessons: grid %.1f ms (%zu bytes), "
      "pupil page %.1f ms (target < 100 ms)\n",
      runs.size(), grid, bytes, pupil);
}

// One burst: every writer appends one run at the same moment. Gives each
// run's time in ms (-1 for a run not kept) and the burst's whole time.
std::vector<double> Burst(const std::filesystem::path& db, int writers, double& wall) {
  int gate[2], results[2];
  std::vector<double> all;
  if (pipe(gate) != 0 || pipe(results) != 0) return all;
  for (int w = 0; w < writers; ++w) {
    if (fork() != 0) continue;
    close(gate[1]);
    char c;
    while (read(gate[0], &c, 1) > 0) {
    }
    HistoryRun r;
    r.at = "2026-06-01 10:00:00";
    r.student = "P" + std::to_string(w);
    r.lesson = "FABLE";
    r.exercise = 1;
    std::string problem;
    const auto t = Clock::now();
    const double ms = AppendHistoryRun(db, r, problem) ? MsSince(t) : -1;
    _exit(write(results[1], &ms, sizeof ms) == sizeof ms ? 0 : 1);
  }
  close(gate[0]);
  close(results[1]);
  const auto start = Clock::now();
  close(gate[1]);
  double ms;
  while (read(results[0], &ms, sizeof ms) == sizeof ms) all.push_back(ms);
  wall = MsSince(start);
  close(results[0]);
  while (wait(nullptr) > 0) {
  }
  return all;
}

void Appends(const std::filesystem::path& dir) {
  constexpr int kWriters = 50, kBursts = 5;
  for (int b = 0; b < kBursts; ++b) {
    double wall = 0;
    std::vector<double> ms = Burst(dir / kHistoryFileName, kWriters, wall);
    const long lost = std::count(ms.begin(), ms.end(), -1.0) + kWriters - long(ms.size());
    std::sort(ms.begin(), ms.end());
    std::printf(
        "appends: %d writers at once, %ld lost: %.2f ms a run over the burst "
        "(target < 5 ms); the first writer waited %.1f ms, the last %.1f ms\n",
        kWriters, lost, wall / kWriters, ms.empty() ? 0 : ms.front(), ms.empty() ? 0 : ms.back());
  }
}

}  // namespace

int main() {
  const auto dir =
      std::filesystem::temp_directory_path() / ("ombi_bench_history_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir / "page");
  std::filesystem::create_directories(dir / "append");
  ClassPage(dir / "page");
  Appends(dir / "append");
  std::filesystem::remove_all(dir);
  return 0;
}
