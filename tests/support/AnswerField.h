#pragma once
// Answer-field code on the headless platform: input that may arrive while
// the program is busy, and the attribute of a colour role.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shared/Context.h"
#include "shared/platform/ScriptedPlatform.h"
#include "shared/screen/Windows.h"
#include "tests/support/Scenario.h"

namespace ombi {

// A platform on which input can also arrive during a timed pause, as on a
// real keyboard, and that keeps the screen as it stood at each pause.
class BusyTypingPlatform : public ScriptedPlatform {
 public:
  using ScriptedPlatform::ScriptedPlatform;
  void Delay(int ms) override {
    atDelays.push_back(Current());
    WaitInput(0);
    ScriptedPlatform::Delay(ms);
  }
  std::vector<Snapshot> atDelays;
};

// Runs body on a fresh context in the full-screen window, cleared.
inline std::unique_ptr<BusyTypingPlatform> RunAnswer(Script script,
                                                     const std::function<void(Context&)>& body,
                                                     std::vector<std::string> args = {}) {
  auto p = std::make_unique<BusyTypingPlatform>(std::move(script), std::move(args));
  support::RunScene(*p, {}, [&](Context& ctx) {
    SetWindow(ctx, 1, 1, kScreenCols, kScreenRows);
    SetColourRole(ctx, kRoleNormal);
    ClrScr(ctx);
    body(ctx);
  });
  return p;
}

// The attribute a colour role gives, the current colours kept.
inline uint8_t RoleAttr(Context& ctx, int role) {
  const uint8_t attr = ctx.Scr().Attr();
  const int current = ctx.screen.currentRole, previous = ctx.screen.previousRole;
  SetColourRole(ctx, role);
  const uint8_t r = ctx.Scr().Attr();
  ctx.Scr().SetAttr(attr);
  ctx.screen.currentRole = current;
  ctx.screen.previousRole = previous;
  return r;
}

// The attribute a colour role gives with the default colours.
inline uint8_t DefaultRoleAttr(int role) {
  ScriptedPlatform p{Script()};
  uint8_t attr = 0;
  support::RunScene(p, {}, [&](Context& ctx) { attr = RoleAttr(ctx, role); });
  return attr;
}

}  // namespace ombi
