#pragma once
// A fresh working directory for each test, named after the test and the
// process, entered for the test and removed after it: the programs work on
// relative file names, as in a classroom directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace ombi {
namespace support {

// The whole file; empty when it cannot be read.
std::string ReadBytes(const std::filesystem::path& path);
// Writes bytes as the whole file.
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);

class TempDirTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  static void WriteBytes(const std::string& name, const std::string& bytes) {
    support::WriteBytes(name, bytes);
  }
  static std::string ReadBytes(const std::string& name) { return support::ReadBytes(name); }

  std::filesystem::path old_, dir_;
};

}  // namespace support
}  // namespace ombi
