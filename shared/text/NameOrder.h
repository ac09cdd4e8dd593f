#pragma once
// The order in which people sort names: case and accents ignored.
#include <string_view>

namespace ombi {

// True when a (code page 850) comes before b: by FoldKey, then, between
// names of one key, by the codes, so that the order is total and the same
// on every machine.
bool NameOrderLess(std::string_view a, std::string_view b);

}  // namespace ombi
