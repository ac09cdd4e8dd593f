#pragma once
// The headless platform that also keeps the notices shown for one second
// (ShowNote): the message box at each such pause.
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
    if (ms == 1000) notes.push_back(TrimRight(Current().Text(7, 24, 70)));
    ScriptedPlatform::Delay(ms);
  }
  std::vector<std::string> notes;
};

}  // namespace support
}  // namespace ombi
