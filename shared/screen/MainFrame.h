#pragma once

namespace ombi {

struct Context;

// Role 0, full-screen window, cleared screen and the main frame.
void DrawMainFrame(Context& ctx);

// Seeds the shared random generator from the time of day.
void SeedRandom(Context& ctx);

}  // namespace ombi
