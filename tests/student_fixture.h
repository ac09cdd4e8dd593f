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
#include "student/StudentButtons.h"
#include "student/StudentContext.h"
#include "tests/temp_dir_test.h"

namespace ombi {
namespace testing_student {

namespace fs = std::filesystem;

class StudentDirTest : public testdir::TempDirTest {
 protected:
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
};

}  // namespace testing_student
}  // namespace ombi
