#pragma once
// The bottom menu bar: a table of 20 buttons, drawing, choosing, and the
// [ENTREE] pauses.
#include <initializer_list>
#include <string_view>
#include <vector>

namespace ombi {

struct Context;

using ItemSet = std::vector<int>;

void DefineButton(Context& ctx, int n, int left, int top, int width, int height, int colour,
                  std::string_view label, std::string_view hotKey);
void DrawButton(Context& ctx, int n, int style);
void DrawMenu(Context& ctx, const ItemSet& set);
void FlashButton(Context& ctx, int left, int top, int width, int height, int colour,
                 std::string_view label);
// Waits for one key or click; the chosen button of the set, or 0.
int MenuSelect(Context& ctx, const ItemSet& set);
void WaitContinue(Context& ctx);
void WaitAndClear(Context& ctx);
void HoldCursor(Context& ctx, bool keep);

// The thirteen buttons of the student program and the viewer.
void DefineStudentButtons(Context& ctx);

// Empties the keyboard buffer.
void DropWaitingKeys(Context& ctx);

// Button slots of the student program and the viewer.
namespace button {
constexpr int kLesson = 1, kResume = 2, kContinue = 3, kExercise = 4, kEnd = 5, kEnter = 6,
              kStudent = 7, kStart = 8, kExerciseDown = 9, kWorkArea = 10, kDetail = 11,
              kScores = 12, kGlobal = 13;
}

}  // namespace ombi
