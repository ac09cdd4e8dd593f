#pragma once
// Whole runs of ombiedit over a lesson's exercise menu: the lesson written,
// the editor run from its title to its end, the lesson file read back as the
// student program reads it.
//   WriteLessonLines("FABLE.OMD", Lesson({"&A"}));
//   Script s = OpenExercises();
//   s.Type("a")...;                        // the menu's commands
//   auto p = Edit(std::move(Leave(s)));    // then Load("FABLE"), SnapshotOf(*p, ...)
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "editor/EditorProgram.h"
#include "shared/engine/LessonLoad.h"
#include "shared/platform/ScriptedPlatform.h"
#include "tests/support/Scenario.h"
#include "tests/support/TempDir.h"

namespace ombi {
namespace support {

// The title of 20 blanks that leaves the built-in one.
inline const std::string kBlanks(20, ' ');
inline const std::vector<std::string> kFable{"Le chat et le chien.", "*"};

// The lesson lines of the main text, the exercise lines and the end.
inline std::vector<std::string> Lesson(const std::vector<std::string>& exercises,
                                       const std::vector<std::string>& main = kFable) {
  std::vector<std::string> lines = main;
  lines.insert(lines.end(), exercises.begin(), exercises.end());
  lines.push_back("&Z");
  return lines;
}

// A row of the exercise table from its column 3: number, title, parameter.
inline std::string TableRow(int n, std::string title, int parameter) {
  title.resize(20, ' ');
  std::string p = parameter < 0 ? "-" : std::to_string(parameter);
  if (p.size() < 2) p.insert(0, 1, ' ');
  return (n < 10 ? " " : "") + std::to_string(n) + " : " + title + "   " + p;
}

// A lesson as the programs read it back.
struct ReadBack {
  LessonText text;
  ExerciseList list;
};

class ExerciseMenuTest : public TempDirTest {
 protected:
  static std::unique_ptr<ScriptedPlatform> Edit(Script script, bool mouse = true) {
    auto p = std::make_unique<ScriptedPlatform>(std::move(script));
    p->SetMousePresent(mouse);
    p->Run(RunEditorProgram);
    return p;
  }

  // The title passed, the first lesson opened, its exercise menu entered.
  static Script OpenExercises() {
    Script s;
    s.Key("Enter").Key("Enter").Type("e");
    return s;
  }

  // Out of the exercise menu, the lesson left (and saved) and the program.
  static Script& Leave(Script& s) {
    s.Key("Esc").Snap("lesson menu").Type("f").Type("f");
    return s;
  }

  // The lesson file of the name loaded as the student program loads it.
  static ReadBack Load(const std::string& name) {
    ReadBack r;
    ScriptedPlatform p{Script()};
    RunScene(p, {}, [&](Context& ctx) {
      EXPECT_EQ(LoadLesson(ctx, name), FileOutcome::Read);
      r.text = ctx.lesson.lesson;
      r.list = ctx.lesson.exercises;
    });
    return r;
  }

  // The file's modification time pushed into the past, to see whether it is
  // written again.
  void Age(const std::string& file) {
    aged_ = std::filesystem::last_write_time(file) - std::chrono::hours(48);
    std::filesystem::last_write_time(file, aged_);
  }
  std::filesystem::file_time_type Aged() const { return aged_; }

  static std::vector<std::string> Lines(const LessonText& t) {
    return std::vector<std::string>(t.lines.begin(), t.lines.begin() + t.lineCount);
  }

 private:
  std::filesystem::file_time_type aged_;
};

}  // namespace support
}  // namespace ombi
