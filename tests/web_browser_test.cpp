// The page in a real headless browser (Debian's chromium, driven by
// puppeteer-core): the title screen, a click on [ENTREE], the name prompt.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/WebServerTest.h"

namespace ombi::webtest {
namespace {

constexpr char kChromium[] = "/usr/bin/chromium";

// Ends every process whose command line names the browser's profile: the
// browser and its helpers, and nothing else.
void KillBrowser(const std::string& profile) {
  std::error_code ec;
  for (const auto& e : fs::directory_iterator("/proc", ec)) {
    const std::string name = e.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    const pid_t pid = std::atoi(name.c_str());
    if (CommandLineOf(pid).find(profile) != std::string::npos) kill(pid, SIGKILL);
  }
}

class WebBrowser : public WebServerTest {};

TEST_F(WebBrowser, TitleScreenClickOnEntreeThenTheNamePrompt) {
  if (access(kChromium, X_OK) != 0)
    GTEST_SKIP() << "chromium is not installed (tools/setup.sh installs it)";
  ASSERT_EQ(std::system("command -v node >/dev/null 2>&1"), 0) << "node is missing";
  AddLesson("STATION");
  Start();
  const std::string profile = (dir_ / "chromium-profile").string();
  const std::string out = (dir_ / "node.log").string();
  const std::string url = "http://127.0.0.1:" + std::to_string(port()) + "/";
  const std::string script = std::string(OMBI_SOURCE_DIR) + "/tests/browser/title_screen.js";
  const std::string modules = std::string(OMBI_BINARY_DIR) + "/tests/browser/node_modules";
  const pid_t pid = fork();
  if (pid == 0) {
    setpgid(0, 0);
    const int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(fd, 1);
    dup2(fd, 2);
    setenv("NODE_PATH", modules.c_str(), 1);
    setenv("HOME", dir_.c_str(), 1);
    execlp("node", "node", script.c_str(), url.c_str(), kChromium, profile.c_str(),
           static_cast<char*>(nullptr));
    _exit(127);
  }
  ASSERT_GT(pid, 0);
  int status = -1;
  bool ended = false;
  for (int waited = 0; waited < 45000 && !ended; waited += 50) {
    ended = waitpid(pid, &status, WNOHANG) == pid;
    if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  if (!ended) {
    kill(-pid, SIGKILL);
    waitpid(pid, &status, 0);
  }
  KillBrowser(profile);
  const std::string said = ReadBytes(out);
  ASSERT_TRUE(ended) << "the browser test did not end in time:\n" << said;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << said << "\nserver:\n" << log();
  EXPECT_NE(said.find("title screen"), std::string::npos) << said;
  EXPECT_NE(said.find("name prompt"), std::string::npos) << said;
  EXPECT_NE(said.find("typed at the name prompt"), std::string::npos) << said;
  // The page took its scripts from the server, and its socket ran ombi.
  const std::string served = log();
  EXPECT_NE(served.find("GET /xterm.js 200"), std::string::npos) << served;
  EXPECT_NE(served.find("GET /ws 101 ombi"), std::string::npos) << served;
}

}  // namespace
}  // namespace ombi::webtest
