// What ombiresults costs on a large class: a classroom of N students (each
// with three lessons of twelve exercises done), `ombiresults csv` run over it
// against `cat` of the same results files, both into /dev/null. CPU is the
// child's user and system time (the best of five runs); the memory per
// student is the growth of the peak resident memory from a class of ten to
// the class of N, beside the file's own size.
//   bench_results_csv OMBIRESULTS DEMO_DIR [N]
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "shared/classroom/StudentRecords.h"

namespace {

namespace fs = std::filesystem;
using namespace ombi;

struct Cost {
  double cpuMs = 1e30;
  long maxRssKb = 0;
};

// Runs argv with its output to /dev/null; its CPU time and peak memory.
Cost RunOnce(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(126);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  rusage use{};
  wait4(pid, &status, 0, &use);
  if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) {
    std::fprintf(stderr, "%s failed\n", args[0].c_str());
    std::exit(1);
  }
  auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
  return {ms(use.ru_utime) + ms(use.ru_stime), use.ru_maxrss};
}

Cost Best(const std::vector<std::string>& args) {
  Cost best;
  for (int i = 0; i < 5; ++i) {
    const Cost c = RunOnce(args);
    best.cpuMs = std::min(best.cpuMs, c.cpuMs);
    best.maxRssKb = std::max(best.maxRssKb, c.maxRssKb);
  }
  return best;
}

// A class of n students in dir with the demo lessons; gives the files' paths.
std::vector<std::string> MakeClass(const fs::path& dir, const fs::path& demo, int n) {
  fs::create_directories(dir);
  const char* lessons[] = {"FABLES", "STATION", "CHAPERON"};
  for (const char* l : lessons) {
    const std::string file = std::string(l) + ".OMD";
    fs::copy_file(demo / file, dir / file, fs::copy_options::overwrite_existing);
  }
  std::vector<std::string> paths;
  for (int s = 0; s < n; ++s) {
    StudentRecord record;
    for (int k = 1; k <= 3; ++k) {
      LessonRecord& r = record.Lesson(k);
      r.name = lessons[k - 1];
      r.current = k == 3;
      for (int i = 1; i <= 12; ++i) {
        ResultSlot& slot = r.Slot(i);
        slot.code = "LE";
        slot.passages = static_cast<uint8_t>(1 + (s + i) % 3);
        slot.help = static_cast<int16_t>((s * 7 + i) % 101);
        slot.time = static_cast<int16_t>(30 + (s + k * i) % 500);
        slot.score = static_cast<int16_t>((s * 13 + i * 17) % 1001);
      }
    }
    char name[16];
    std::snprintf(name, sizeof name, "E%05d.ELV", s);
    const fs::path path = dir / name;
    std::ofstream(path, std::ios::binary) << EncodeStudentRecord(record);
    paths.push_back(path.string());
  }
  return paths;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: bench_results_csv OMBIRESULTS DEMO_DIR [N]\n");
    return 2;
  }
  const std::string tool = fs::absolute(argv[1]).string();
  const fs::path demo = argv[2];
  const int n = argc > 3 ? std::max(20, std::atoi(argv[3])) : 1000;
  char tmpl[] = "/tmp/bench_results_XXXXXX";
  if (!mkdtemp(tmpl)) return 1;
  const fs::path work = tmpl;
  const std::vector<std::string> files = MakeClass(work / "big", demo, n);
  MakeClass(work / "small", demo, 10);

  const Cost tool10 = Best({tool, "csv", (work / "small").string()});
  const Cost toolN = Best({tool, "csv", (work / "big").string()});
  std::vector<std::string> cat = {"cat"};
  cat.insert(cat.end(), files.begin(), files.end());
  const Cost catN = Best(cat);
  fs::remove_all(work);

  const double perStudentKb = (toolN.maxRssKb - tool10.maxRssKb) / double(n - 10);
  std::printf("ombiresults csv on %d students (%zu-byte files)\n", n, kStudentRecordSize);
  std::printf("  ombiresults %8.1f ms CPU   cat %6.1f ms CPU   ratio %.2fx (goal: close to cat)\n",
              toolN.cpuMs, catN.cpuMs, catN.cpuMs > 0 ? toolN.cpuMs / catN.cpuMs : 0);
  std::printf("  memory per student %.2f kB, the file %.2f kB: %.2fx (goal: close to 1x)\n",
              perStudentKb, kStudentRecordSize / 1024.0, perStudentKb * 1024 / kStudentRecordSize);
  return 0;
}
