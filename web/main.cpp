// ombiweb: the classroom's programs in the pupils' browsers.
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "shared/ProgramVersion.h"
#include "web/WebServer.h"

int main(int argc, char** argv) {
  using ombi::web::WebOptions;
  // argc may be 0, and then there is no program name to skip.
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  // Accepted only as the sole argument; next to others it goes to ParseWebOptions, which does not
  // know it.
  if (args.size() == 1 && args[0] == "--version") {
    std::printf("ombiweb %s\n", ombi::ProgramVersion());
    return 0;
  }
  WebOptions opt;
  bool help = false;
  std::string error;
  if (!ombi::web::ParseWebOptions(args, opt, help, error)) {
    std::fprintf(stderr, "ombiweb: %s\n%s", error.c_str(), ombi::web::kWebUsage);
    return 2;
  }
  if (help) {
    std::fputs(ombi::web::kWebUsage, stdout);
    return 0;
  }
  // A page that goes away while it is written to is an error to handle,
  // not a reason to die.
  signal(SIGPIPE, SIG_IGN);
  std::error_code ec;
  // The programs are looked for beside this executable, wherever it was started from; if the link
  // cannot be read, in the current directory.
  const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  const std::string dir = ec ? "." : self.parent_path().string();
  ombi::web::WebServer server(opt, dir);
  if (!server.Open(error)) {
    std::fprintf(stderr, "ombiweb: %s\n", error.c_str());
    return 2;
  }
  std::printf("ombiweb: pupils: %s  (classroom %s)\n", server.Url().c_str(),
              server.Classroom().c_str());
  if (server.TeacherPagesOn())
    std::printf("ombiweb: teacher: %steacher/\n", server.Url().c_str());
  else
    std::printf("ombiweb: teacher pages off (no --teacher-password-file)\n");
  // Run blocks until the server stops, and output to a pipe or file is buffered: without the flush
  // the address would not show until then.
  std::fflush(stdout);
  return server.Run();
}
