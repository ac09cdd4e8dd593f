#pragma once
// The headless platform that also keeps what shows for one second: the
// message box of each notice (ShowNote) and the whole screen (a help shown
// at the field).
#include <string>
#include <vector>

#include "shared/platform/ScriptedPlatform.h"
#include "tests/support/Scenario.h"

namespace ombi {
namespace support {

class NotingPlatform : public ScriptedPlatform {
 public:
  using ScriptedPlatform::ScriptedPlatform;
  void Delay(int ms) override {
    if (ms == 1000) {
      notes.push_back(TrimRight(Current().Text(7, 24, 70)));
      screens.push_back(Current());
    }
    ScriptedPlatform::Delay(ms);
  }
  std::vector<std::string> notes;
  std::vector<Snapshot> screens;
};

}  // namespace support
}  // namespace ombi
