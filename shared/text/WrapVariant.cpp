#include "shared/text/WrapVariant.h"

#include "shared/Context.h"
#include "shared/text/CharClasses.h"

namespace ombi {

bool NextWrapVariant(Context& ctx, const std::string& typed, std::string& variant,
                     int startColumn) {
  uint16_t& counter = ctx.text.wrapVariantCounter;
  if (typed.empty()) return false;
  if (variant.empty()) {
    counter = 0;
    variant = typed;
    return true;
  }
  variant = typed;
  const int len = static_cast<int>(typed.size());
  const int n = (startColumn + len - 1) / 78;
  if (n <= 0) return false;
  const int all = n >= 16 ? 0xFFFF : (1 << n) - 1;
  if (counter >= all) return false;
  ++counter;
  for (int k = n - 1; k >= 0; --k) {
    if (k >= 16 || !(counter & (1u << k))) continue;
    const int c = 78 * k + 78 - startColumn;  // characters c + 1 and c + 2 meet at the line end
    // A line end just after the last character has nothing after it to split.
    if (c + 2 > len || c + 1 < 1) continue;
    if (!Breaks.Has(typed[c]) && !Breaks.Has(typed[c + 1])) variant.insert(c + 1, 1, ' ');
  }
  return true;
}

}  // namespace ombi
