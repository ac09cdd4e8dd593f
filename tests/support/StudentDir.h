#pragma once
// The student program's files: a fresh classroom directory, a lesson of n
// readings in it, and a run on a fresh student context.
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
namespace support {

class StudentDirTest : public TempDirTest {
 protected:
  // A lesson file with a short text and n LECTURE exercises.
  static void WriteLesson(const std::string& fileName, int exercises) {
    std::vector<std::string> lines{"Le corbeau et le renard.", "*"};
    lines.insert(lines.end(), exercises, "&A");
    lines.insert(lines.end(), {"&Z", "fin"});
    WriteLessonLines(fileName, lines);
  }

  // Runs f on a fresh student context.
  std::unique_ptr<ScriptedPlatform> Run(Script script,
                                        const std::function<void(StudentContext&)>& f,
                                        bool mouse = true) {
    auto p = std::make_unique<ScriptedPlatform>(std::move(script));
    p->SetMousePresent(mouse);
    RunScene<StudentContext>(*p, {}, f);
    return p;
  }
};

}  // namespace support
}  // namespace ombi
