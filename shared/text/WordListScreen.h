#pragma once
// The lesson's words once each, in alphabetical order blind to case and
// accents, four columns of 19 to a page.
#include <functional>
#include <string>

namespace ombi {

struct Context;

constexpr int kWordListColumnRows = 19;
constexpr int kWordListPage = 4 * kWordListColumnRows;

// Says a word (code page 850).
using WordSayer = std::function<void(const std::string& word)>;

// Shows every page of the dictionary's words; waits for [ENTREE] between pages.
// With a sayer every page, the last one too, lets the pupil hear its words:
// the arrows move the chosen word, Enter or a click says it, Escape goes on.
void ShowWordList(Context& ctx, const WordSayer& say = {});

}  // namespace ombi
