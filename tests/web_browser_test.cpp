// The page in a real headless browser (Debian's chromium, driven by
// puppeteer-core): the title screen, a click on [ENTREE], the name prompt and
// the session's end; the teacher's password and the results viewer; a page
// of another origin that tries the teacher's sockets; what a refusal says.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>

#include "shared/speech/Synthesiser.h"
#include "tests/support/GeneratedClass.h"
#include "tests/support/WebServerTest.h"

namespace ombi::webtest {
namespace {

constexpr char kChromium[] = "/usr/bin/chromium";

// Ends every process whose command line names the browser's profile: the
// browser and its helpers, and nothing else.
void KillBrowser(const std::string& profile) {
  // With ec given, a /proc that cannot be opened yields an empty loop instead of an exception.
  std::error_code ec;
  for (const auto& e : fs::directory_iterator("/proc", ec)) {
    const std::string name = e.path().filename().string();
    // Process directories have purely numeric names; the other entries of /proc are passed over.
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    const pid_t pid = std::atoi(name.c_str());
    // The profile path lies in this test's own directory, which tells its browser from one started
    // elsewhere.
    if (CommandLineOf(pid).find(profile) != std::string::npos) kill(pid, SIGKILL);
  }
}

// RunScript blocks until the script has ended or been killed and its browser has been sent a kill,
// so a test can then compare the printed steps and the server's log without racing the page.
class WebBrowser : public WebServerTest {
 protected:
  // Runs one of tests/browser's scripts on the server's address; gives its
  // exit status and what it said.
  int RunScript(const std::string& name, const std::vector<std::string>& more, std::string& said) {
    const std::string profile = (dir_ / ("profile-" + name)).string();
    const std::string out = (dir_ / (name + ".log")).string();
    std::vector<std::string> args = {
        "node", std::string(OMBI_SOURCE_DIR) + "/tests/browser/" + name,
        "http://127.0.0.1:" + std::to_string(port()) + "/", kChromium, profile};
    args.insert(args.end(), more.begin(), more.end());
    std::vector<char*> argv;
    // These pointers lead into the strings of args, so args must not change from here until the
    // exec; execvp needs the null at the end.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::string modules = std::string(OMBI_BINARY_DIR) + "/tests/browser/node_modules";
    const pid_t pid = fork();
    if (pid == 0) {
      // The child leads a process group of its own, so that kill(-pid) below reaches node and the
      // children that stay in its group, but not the test itself.
      setpgid(0, 0);
      const int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      // Both outputs share one open file, so errors land among the steps in the order written.
      dup2(fd, 1);
      dup2(fd, 2);
      setenv("NODE_PATH", modules.c_str(), 1);
      setenv("HOME", dir_.c_str(), 1);
      execvp("node", argv.data());
      // Reached only when exec fails. _exit leaves without running the exit handlers or flushing
      // the buffers copied from the test process.
      _exit(127);
    }
    int status = -1;
    // A failed fork counts as ended: nothing is waited for or killed, and the status of -1 does
    // not pass WIFEXITED, so the result is -1.
    bool ended = pid < 0;
    for (int waited = 0; waited < 45000 && !ended; waited += 50) {
      // Gives 0 while the script still runs, so the loop asks up to 900 times, 50 ms apart, for
      // about 45 seconds.
      ended = waitpid(pid, &status, WNOHANG) == pid;
      if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!ended) {
      // ended stays false after the kill, which adds the note to the output and makes the result
      // -1.
      kill(-pid, SIGKILL);
      waitpid(pid, &status, 0);
    }
    // Done after a normal end too, since browser processes may have left the script's group or
    // outlived it.
    KillBrowser(profile);
    said = ReadBytes(out);
    if (!ended) said += "\n(the browser test did not end in time)";
    return ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

// Both macros return from the function they stand in, so this must be used directly in a test
// body, before anything is started. A missing browser skips the test, a missing node fails it.
#define NEED_BROWSER()                                                        \
  if (access(kChromium, X_OK) != 0)                                           \
    GTEST_SKIP() << "chromium is not installed (tools/setup.sh installs it)"; \
  ASSERT_EQ(std::system("command -v node >/dev/null 2>&1"), 0) << "node is missing"

TEST_F(WebBrowser, TitleScreenClickOnEntreeNamePromptThenTheEnd) {
  NEED_BROWSER();
  AddLesson("STATION");
  Start();
  std::string said;
  EXPECT_EQ(RunScript("title_screen.js", {}, said), 0) << said << "\nserver:\n" << log();
  for (const char* step :
       {"title screen", "name prompt", "typed at the name prompt", "session ended", "new session"})
    EXPECT_NE(said.find(step), std::string::npos) << step << " in:\n" << said;
  // The page took its scripts from the server, and its socket ran ombi.
  const std::string served = log();
  EXPECT_NE(served.find("GET /xterm.js 200"), std::string::npos) << served;
  EXPECT_NE(served.find("GET /ws 101 ombi"), std::string::npos) << served;
}

TEST_F(WebBrowser, TheTeachersPasswordThenTheResultsViewer) {
  NEED_BROWSER();
  Start();
  std::string said;
  EXPECT_EQ(RunScript("teacher_login.js", {kPassword}, said), 0) << said << "\nserver:\n" << log();
  for (const char* step : {"password asked", "wrong password refused", "told to wait",
                           "programs offered", "viewer started"})
    EXPECT_NE(said.find(step), std::string::npos) << step << " in:\n" << said;
  EXPECT_NE(log().find("GET /teacher/ws/ombitut 101 ombitut"), std::string::npos) << log();
}

// Cookies are not separated by port, so the browser can send the teacher's cookie with requests
// from the other page; the Origin header is what tells the two apart.
TEST_F(WebBrowser, APageOfAnotherPortCannotUseTheTeachersSession) {
  NEED_BROWSER();
  Start();
  std::string said;
  EXPECT_EQ(RunScript("cross_origin.js", {kPassword}, said), 0) << said << "\nserver:\n" << log();
  for (const char* step :
       {"teacher logged in", "sockets refused to the other page", "teacher still logged in"})
    EXPECT_NE(said.find(step), std::string::npos) << step << " in:\n" << said;
  const std::string served = log();
  for (const char* refused :
       {"GET /teacher/ws/ombiedit 403 foreign origin", "GET /teacher/ws/ombitut 403 foreign origin",
        "GET /ws 403 foreign origin", "POST /teacher/logout 403"})
    EXPECT_NE(served.find(refused), std::string::npos) << refused << " in:\n" << served;
  EXPECT_TRUE(server_->Children().empty());
  EXPECT_EQ(served.find(" 101 "), std::string::npos) << served;
}

TEST_F(WebBrowser, ASecondTabOfAnAddressAtItsLimitIsToldSo) {
  NEED_BROWSER();
  Start({"--max-sessions-per-address", "1"});
  std::string said;
  EXPECT_EQ(RunScript("busy.js", {}, said), 0) << said << "\nserver:\n" << log();
  for (const char* step : {"first tab runs ombi", "second tab told busy"})
    EXPECT_NE(said.find(step), std::string::npos) << step << " in:\n" << said;
}

// The class page on a generated class, reached from the teacher's page: the
// grid's numbers are ombiresults' totals, a pupil's chart has a point per
// run. Screenshots of the pages are kept in the build folder.
TEST_F(WebBrowser, TheClassPageShowsTheTotalsAndAPointPerRun) {
  NEED_BROWSER();
  const std::vector<HistoryRun> runs = support::MakeClass(room(), {});
  Start();
  const fs::path shots = fs::path(OMBI_BINARY_DIR) / "tests" / "screenshots";
  fs::create_directories(shots);
  std::string said;
  ASSERT_EQ(RunScript("class_page.js", {kPassword, shots.string(), "ZOÉ"}, said), 0)
      << said << "\nserver:\n"
      << log();
  support::GridCells grid;
  std::istringstream lines(said);
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("cell ")) continue;
    // A line such as "cell ADAM|L00|800" has its bars at 9 and 13, giving the pair ADAM, L00 and
    // the total 800.
    const std::size_t a = line.find('|'), b = line.rfind('|');
    grid[{line.substr(5, a - 5), line.substr(a + 1, b - a - 1)}] = line.substr(b + 1);
  }
  EXPECT_EQ(grid, support::TotalsAsGrid(room().string())) << said;
  int zoe = 0;
  // The runs hold names in code page 850, where É is the byte 0x90, while the script was given
  // UTF-8.
  for (const HistoryRun& run : runs) zoe += run.student == "ZO\x90";
  // The line end belongs to the search: without it an expected 3 would also match 31.
  EXPECT_NE(said.find("points " + std::to_string(zoe) + "\n"), std::string::npos) << said;
  for (const char* step : {"grid at /teacher/class\n", "hardest rows 1\n",
                           "tablet page wider than the screen: false", "nothing from outside"})
    EXPECT_NE(said.find(step), std::string::npos) << step << " in:\n" << said;
  for (const char* shot : {"class_grid.png", "class_pupil.png", "class_lesson.png"})
    EXPECT_GT(fs::file_size(shots / shot), 10000u) << shot;
}

TEST_F(WebBrowser, TheSoundToggleThenThePageSpeaksWhatTheProgramReads) {
  NEED_BROWSER();
  AddLesson("STATION");
  Start();
  std::string said;
  EXPECT_EQ(RunScript("speech.js", {"voice"}, said), 0) << said << "\nserver:\n" << log();
  EXPECT_NE(said.find("sound on, remembered"), std::string::npos) << said;
  // STATION's title, then its first sentence, asked in French.
  EXPECT_NE(said.find("spoken: fr-FR "), std::string::npos) << said;
  EXPECT_EQ(said.find("7707"), std::string::npos) << said;
}

TEST_F(WebBrowser, WithoutAFrenchVoiceThePagePlaysTheServersSound) {
  NEED_BROWSER();
  if (!ombi::SpeechBuilt()) GTEST_SKIP() << "built without espeak-ng";
  AddLesson("STATION");
  Start();
  std::string said;
  EXPECT_EQ(RunScript("speech.js", {"audio"}, said), 0) << said << "\nserver:\n" << log();
  // The sound comes as a WAV inside a data URL, and the browser's own voice is not used.
  EXPECT_NE(said.find("played: data:audio/wav;base64,UklGR, spoken: 0"), std::string::npos) << said;
}

}  // namespace
}  // namespace ombi::webtest
