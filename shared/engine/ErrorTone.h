#pragma once
// The falling tone after a wrong answer.

namespace ombi {

struct Context;

// 500 Hz down to 260 Hz in steps of 20, each a little longer; nothing in silent mode.
void ErrorTone(Context& ctx);

}  // namespace ombi
