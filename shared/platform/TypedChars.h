#pragma once
// The rule that turns a typed Unicode character into the byte the programs
// receive.

namespace ombi {

// The byte a typed character arrives as: its code-page-850 byte; typographic
// quotes as ' and ", a no-break space as a blank; -1 when it is dropped.
int TypedCharToCp850(char32_t cp);

}  // namespace ombi
