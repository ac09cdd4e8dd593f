#pragma once
// What the screen kit draws with: the platform, the kit's own state and the
// display settings it reads. Callers pass their program context, which
// converts to it, while the kit knows nothing else of the context.
#include <array>

namespace ombi {

class Platform;
class TextScreen;
struct Context;
struct ScreenState;

struct ScreenUse {
  ScreenUse(Platform& platform, ScreenState& screen, const std::array<int, 7>& colours,
            bool keyboardOnly)
      : platform(platform), screen(screen), colours(colours), keyboardOnly(keyboardOnly) {}
  // The context's parts; defined beside the context (shared/Context.cpp), so
  // that a caller converts a context it only declares.
  ScreenUse(Context& ctx);  // implicit on purpose

  TextScreen& Scr() const;

  Platform& platform;
  ScreenState& screen;
  const std::array<int, 7>& colours;  // c0 .. c6 of the display mode
  bool keyboardOnly;                  // the mouse is not to be used
};

}  // namespace ombi
