/*
 * Gives the version defined at build time, or "unknown" without one.
 */
#include "shared/ProgramVersion.h"

#ifndef OMBI_VERSION
#define OMBI_VERSION "unknown"
#endif

namespace ombi {

const char* ProgramVersion() { return OMBI_VERSION; }

}  // namespace ombi
