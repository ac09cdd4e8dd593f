#pragma once
// The suite's version, one for every program (the build sets it).

namespace ombi {

const char* ProgramVersion();

}  // namespace ombi
