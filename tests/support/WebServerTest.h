#pragma once
// A classroom in a fresh directory and the real ombiweb serving it on
// 127.0.0.1, on a port of its own; the server is stopped after each test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/ServerProcess.h"
#include "tests/support/WebClient.h"

namespace ombi::webtest {

namespace fs = std::filesystem;

inline constexpr char kPassword[] = "Craie verte 42";

class WebServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name)
      if (c == '/') c = '_';
    dir_ = fs::temp_directory_path() / ("ombiweb_" + name + "_" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(room());
    std::ofstream(passwordFile()) << kPassword << "\n";
  }
  void TearDown() override {
    server_.reset();
    fs::remove_all(dir_);
  }

  fs::path room() const { return dir_ / "classe"; }
  fs::path passwordFile() const { return dir_ / "teacher.pw"; }
  std::string log() const { return server_ ? server_->Log() : ""; }

  void AddLesson(const std::string& name) {
    fs::copy_file(fs::path(OMBI_SOURCE_DIR) / "demo" / (name + ".OMD"), room() / (name + ".OMD"));
  }

  // Starts the server with the password file and the extra arguments.
  void Start(std::vector<std::string> extra = {}) {
    extra.insert(extra.begin(), {"--teacher-password-file", passwordFile().string()});
    server_.emplace(std::string(OMBI_BINARY_DIR) + "/ombiweb", room().string(), extra,
                    (dir_ / "server.log").string());
    ASSERT_TRUE(server_->Ready()) << server_->Log();
  }
  int port() const { return server_->Port(); }

  // Logs in with the right password; gives the Cookie header's value.
  std::string Login() {
    const HttpReply r = Request(port(), "POST", "/teacher/login", kPassword);
    EXPECT_EQ(r.status, 204) << r.body;
    const std::string c = r.headers.count("set-cookie") ? r.headers.at("set-cookie") : "";
    return c.substr(0, c.find(';'));
  }

  // Waits until the server runs no program any more.
  bool NoProgramLeft(int ms = 15000) {
    for (int waited = 0; waited <= ms; waited += 50) {
      if (server_->Children().empty()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

  static std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  // Waits for a file of the given size.
  static bool WaitForFile(const fs::path& p, uintmax_t size, int ms = 15000) {
    for (int waited = 0; waited <= ms; waited += 50) {
      std::error_code ec;
      if (fs::file_size(p, ec) == size && !ec) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

  fs::path dir_;
  std::optional<ServerProcess> server_;
};

}  // namespace ombi::webtest
