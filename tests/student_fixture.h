#pragma once
// A fresh working directory and a scripted run for the student-file tests.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "shared/lesson/LessonWriter.h"
#include "shared/lesson/Scramble.h"
#include "shared/platform/ScriptedPlatform.h"
#include "shared/screen/Menu.h"
#include "shared/screen/Mouse.h"
#include "student/StudentContext.h"

namespace ombi {
namespace testing_student {

namespace fs = std::filesystem;

class StudentDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    old_ = fs::current_path();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() /
           ("ombi_student_" + std::to_string(::getpid()) + "_" + info->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::current_path(dir_);
  }
  void TearDown() override {
    fs::current_path(old_);
    fs::remove_all(dir_);
  }

  static void WriteBytes(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
  }
  static std::string ReadBytes(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // A lesson file with a short text and n LECTURE exercises.
  static void WriteLesson(const std::string& fileName, int exercises) {
    std::string body = "Le corbeau et le renard.\r\n*\r\n";
    for (int i = 0; i < exercises; ++i) body += "&A\r\n";
    body += "&Z\r\nfin\r\n";
    const LessonFileSettings s = StandardLessonFileSettings();
    WriteBytes(fileName, s.signature + "\r\n" + ScrambleBytes(body, s.scrambleStart));
  }

  // Runs f on a fresh context with the student buttons and the mouse set up.
  std::unique_ptr<ScriptedPlatform> Run(Script script,
                                        const std::function<void(StudentContext&)>& f,
                                        bool mouse = true) {
    auto p = std::make_unique<ScriptedPlatform>(std::move(script));
    p->SetMousePresent(mouse);
    p->Run([&](Platform& pl) {
      StudentContext ctx(pl);
      ctx.settings.lessonFile = StandardLessonFileSettings();
      InitMouseAndCursor(ctx);
      DefineStudentButtons(ctx);
      f(ctx);
      return 0;
    });
    return p;
  }

  fs::path old_, dir_;
};

}  // namespace testing_student
}  // namespace ombi
