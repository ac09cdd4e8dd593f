#pragma once
// The lesson's words once each, in alphabetical order blind to case and
// accents, four columns of 19 to a page.
namespace ombi {

struct Context;

constexpr int kWordListColumnRows = 19;
constexpr int kWordListPage = 4 * kWordListColumnRows;

// Shows every page of the dictionary's words; waits for [ENTREE] between pages.
void ShowWordList(Context& ctx);

}  // namespace ombi
