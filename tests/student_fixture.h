#pragma once
// A fresh working directory and a scripted run for the student-file tests.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shared/platform/ScriptedPlatform.h"
#include "student/StudentContext.h"
#include "tests/support/LessonFiles.h"
#include "tests/support/Scenario.h"
#include "tests/support/TempDir.h"

namespace ombi {
namespace testing_student {

namespace fs = std::filesystem;

class StudentDirTest : public support::TempDirTest {
 protected:
  // A lesson file with a short text and n LECTURE exercises.
  static void WriteLesson(const std::string& fileName, int exercises) {
    std::vector<std::string> lines{"Le corbeau et le renard.", "*"};
    lines.insert(lines.end(), exercises, "&A");
    lines.insert(lines.end(), {"&Z", "fin"});
    support::WriteLessonLines(fileName, lines);
  }

  // Runs f on a fresh student context.
  std::unique_ptr<ScriptedPlatform> Run(Script script,
                                        const std::function<void(StudentContext&)>& f,
                                        bool mouse = true) {
    auto p = std::make_unique<ScriptedPlatform>(std::move(script));
    p->SetMousePresent(mouse);
    support::RunScene<StudentContext>(*p, {}, f);
    return p;
  }
};

}  // namespace testing_student
}  // namespace ombi
