// `make serve`: the server starts on the demo classroom and says where.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/ProcessEnd.h"
#include "tests/support/WebServerTest.h"

namespace ombi::webtest {
namespace {

class WebMake : public WebServerTest {};

TEST_F(WebMake, ServeStartsOnTheDemoAndPrintsTheAddress) {
  if (std::system("command -v make >/dev/null 2>&1") != 0) GTEST_SKIP() << "make is not installed";
  const std::string out = (dir_ / "make.log").string();
  // A copy of what `make serve` uses, with the lesson sources only: the
  // source tree is left alone and make has to pack the lessons itself.
  const fs::path src(OMBI_SOURCE_DIR), root = dir_ / "tree";
  fs::create_directories(root / "tools");
  fs::create_directories(root / "demo");
  fs::copy_file(src / "Makefile", root / "Makefile");
  fs::copy_file(src / "tools" / "pack_demo.sh", root / "tools" / "pack_demo.sh");
  fs::copy(src / "demo" / "src", root / "demo" / "src", fs::copy_options::recursive);
  const pid_t pid = fork();
  if (pid == 0) {
    setpgid(0, 0);  // its own group, so that it is ended whole
    const int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(fd, 1);
    dup2(fd, 2);
    const std::string build = std::string("BUILD=") + OMBI_BINARY_DIR;
    // "-o build": the programs are built already and a test never builds them.
    execlp("make", "make", "-s", "-C", root.c_str(), "-o", "build", "serve", build.c_str(),
           "LISTEN=127.0.0.1:0", static_cast<char*>(nullptr));
    _exit(127);
  }
  ASSERT_GT(pid, 0);
  int port = 0;
  std::string said;
  // make only packs the demo's lessons, then starts the server.
  for (int waited = 0; waited < 30000 && port == 0; waited += 50) {
    said = ReadBytes(out);
    const size_t at = said.find("pupils: http://127.0.0.1:");
    if (at != std::string::npos) port = std::atoi(said.c_str() + at + 25);
    if (port == 0) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  if (port > 0) {
    const HttpReply page = Request(port, "GET", "/");
    EXPECT_EQ(page.status, 200);
    EXPECT_NE(page.body.find("/xterm.js"), std::string::npos);
    WsClient ws;
    ASSERT_TRUE(ws.Connect(port, "/ws"));
    EXPECT_TRUE(ws.WaitForText("[ENTREE]")) << ws.Screen().All();
    ws.SendKeys("\r");
    ws.WaitForText("Eleve : ");
    ws.SendKeys("\x1b");  // at the name prompt Esc writes nothing
    ws.Close();
  }
  kill(-pid, SIGTERM);
  int status = 0;
  bool ended = false;
  for (int waited = 0; waited < 20000 && !ended; waited += 50) {
    ended = waitpid(pid, &status, WNOHANG) == pid;
    if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  // The server, in the same group, ends too, its programs hung up.
  // (Once make is gone nobody may reap its children: a zombie has ended.)
  const bool groupGone =
      support::WaitUntil([pid] { return support::LiveProcessesOfGroup(pid).empty(); }, 20000);
  if (!ended || !groupGone) {
    kill(-pid, SIGKILL);
    waitpid(pid, &status, 0);
  }
  EXPECT_TRUE(groupGone);
  ASSERT_GT(port, 0) << said;
  EXPECT_NE(said.find("/demo)"), std::string::npos) << said;  // the classroom it serves
  EXPECT_TRUE(ended) << ReadBytes(out);
}

}  // namespace
}  // namespace ombi::webtest
