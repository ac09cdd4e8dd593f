/*
 * Compares folded keys, then raw bytes; equal names give false, as std::sort requires.
 */
#include "shared/text/NameOrder.h"

#include "shared/text/CaseKeys.h"

namespace ombi {

bool NameOrderLess(std::string_view a, std::string_view b) {
  const std::string ka = FoldKey(a), kb = FoldKey(b);
  if (ka != kb) return ka < kb;
  return a < b;
}

}  // namespace ombi
