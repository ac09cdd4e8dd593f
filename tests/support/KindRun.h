#pragma once
// Whole runs of ombi over a one-exercise lesson: a new student starts it with
// "Commencer", plays the exercise and leaves; the tests then read the
// student's result slot.
//   Script s = Commencer();
//   s.Type(...);              // the exercise
//   auto p = PlayLesson(lines, Leave(s));
#include <memory>
#include <string>
#include <vector>

#include "shared/classroom/StudentRecords.h"
#include "student/StudentProgram.h"
#include "tests/support/StudentDir.h"

namespace ombi {
namespace support {

class KindRun : public StudentDirTest {
 protected:
  // Title, the new student's name, the first lesson, "Commencer".
  static Script Commencer() {
    Script s;
    s.Key("Enter").Type("lou").Key("Enter").Key("Enter").Type("c");
    return s;
  }

  // The pause after the exercise ("pause"), the menu ("menu"), "Fin", the
  // class and the table of best scores.
  static Script& Leave(Script& s) {
    s.Snap("pause").Key("Enter").Snap("menu").Type("f").Type("CM1").Key("Enter").Key("Enter");
    return s;
  }

  // Writes the lesson KIND.OMD of the lines (code page 850) and runs ombi
  // with the options.
  static std::unique_ptr<ScriptedPlatform> PlayLesson(const std::vector<std::string>& lesson,
                                                      Script s, bool mouse = true,
                                                      std::vector<std::string> options = {}) {
    support::WriteLessonLines("KIND.OMD", lesson);
    auto p = std::make_unique<ScriptedPlatform>(std::move(s), std::move(options));
    p->SetMousePresent(mouse);
    p->Run(RunStudentProgram);
    return p;
  }

  // The student's result slot of exercise 1.
  static ResultSlot FirstSlot() {
    StudentRecord r;
    EXPECT_TRUE(DecodeStudentRecord(ReadBytes("LOU.ELV"), r));
    return r.Lesson(1).Slot(1);
  }
};

}  // namespace support
}  // namespace ombi
