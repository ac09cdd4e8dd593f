/*
 * Shuffles a text by drawing ranks among the places still free.
 */
#include "shared/engine/DrawPermutation.h"

#include <random>
#include <vector>

#include "shared/Context.h"
#include "shared/text/WordLookups.h"

namespace ombi {

std::string DrawPermutation(Context& ctx, std::string_view s) {
  std::string out;
  std::vector<int> taken;
  const int count = static_cast<int>(s.size());
  for (int n = 1; n <= count; ++n) {
    std::uniform_int_distribution<int> draw(0, count - n);
    int place = 1 + draw(ctx.rng);
    // Turns the rank into a real place: with place 2 of "ABC" taken, rank 2 becomes place 3, "C".
    NthUnused(place, taken, static_cast<int>(taken.size()));
    taken.push_back(place);
    out += s[place - 1];
  }
  return out;
}

}  // namespace ombi
