#pragma once
// Save of the text screen's rows 3 to 22 and their review (F2).
namespace ombi {

struct Context;

void SaveTextScreen(Context& ctx);
void ReviewTextScreen(Context& ctx);

}  // namespace ombi
