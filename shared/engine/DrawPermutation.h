#pragma once
// A random order of a text's characters, drawn place by place with the
// context's generator: the secret alphabets of decoding and the shuffled
// letters of a word.
#include <string>
#include <string_view>

namespace ombi {

struct Context;

// The characters of s, each taken once: the n-th character of the result is
// the (1 + a uniform draw from 0 to length - n)-th of those not yet taken.
std::string DrawPermutation(Context& ctx, std::string_view s);

}  // namespace ombi
