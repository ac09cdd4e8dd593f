/*
 * Gives each test an empty working directory and puts the former one back afterwards, with helpers
 * that read and write whole files as raw bytes.
 */
#include "tests/support/TempDir.h"

#include <unistd.h>

#include <fstream>
#include <iterator>

namespace ombi {
namespace support {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  // The stream is a temporary, so the file is flushed and closed before the call returns.
  std::ofstream(path, std::ios::binary) << bytes;
}

void TempDirTest::SetUp() {
  old_ = fs::current_path();
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // Parameterised tests have slashes in their names: one directory, not a tree.
  std::string name = std::string(info->test_suite_name()) + "_" + info->name();
  for (char& c : name)
    if (c == '/') c = '_';
  dir_ = fs::temp_directory_path() / ("ombi_" + name + "_" + std::to_string(::getpid()));
  // Leftovers under the same name go first, so the test starts empty.
  fs::remove_all(dir_);
  fs::create_directories(dir_);
  fs::current_path(dir_);
}

void TempDirTest::TearDown() {
  // Leaves the directory before it is removed.
  fs::current_path(old_);
  fs::remove_all(dir_);
}

}  // namespace support
}  // namespace ombi
