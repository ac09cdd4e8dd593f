// The key decoder gives the same keys and mouse reports however the bytes
// are cut into reads.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "shared/platform/KeyDecoder.h"

namespace ombi {
namespace {

std::string Shown(const std::string& bytes);

// Everything the bytes decode to, fed in pieces cut at the given places, with
// the time-out for a lone Esc at the end only; written out to be compared.
std::string Decode(const std::string& bytes, const std::vector<size_t>& cuts) {
  KeyDecoder d;
  std::vector<DecodedInput> out;
  size_t from = 0;
  auto feed = [&](size_t to) {
    for (DecodedInput& e : d.Feed(std::string_view(bytes).substr(from, to - from)))
      out.push_back(std::move(e));
    from = to;
  };
  for (size_t c : cuts) feed(c);
  feed(bytes.size());
  for (DecodedInput& e : d.TimeOut()) out.push_back(std::move(e));
  std::string s;
  for (const DecodedInput& e : out) {
    if (e.kind == DecodedInput::Kind::Key)
      s += "key " + Shown(e.bytes) + " shift " + std::to_string(e.shift) + "\n";
    else
      s += "mouse " + std::to_string(e.buttons) + " at " + std::to_string(e.col) + "," +
           std::to_string(e.row) + "\n";
  }
  return s;
}

std::string Shown(const std::string& bytes) {
  static const char* kHex = "0123456789abcdef";
  std::string s;
  for (unsigned char c : bytes) {
    if (c >= 0x21 && c <= 0x7e) {
      s += static_cast<char>(c);
    } else {
      s += "\\x";
      s += kHex[c >> 4];
      s += kHex[c & 15];
    }
  }
  return s;
}

// Byte strings made of what terminals send and of what they should not:
// pieces of escape sequences, digits and separators, UTF-8 lead and
// continuation bytes, control bytes and plain noise.
class Bytes {
 public:
  explicit Bytes(uint32_t seed) : rng_(seed) {}
  uint32_t Below(uint32_t n) { return static_cast<uint32_t>(rng_() % n); }

  std::string Make() {
    static const std::vector<std::string> kPieces = {
        "\x1b",
        "\x1b[",
        "\x1bO",
        "\x1b[[",
        "\x1b[<",
        "[",
        "O",
        ";",
        ":",
        "~",
        "u",
        "M",
        "m",
        "A",
        "D",
        "P",
        "Z",
        "q",
        "1",
        "2",
        "5",
        "13",
        "27",
        "0",
        "123456",
        "a",
        "z",
        "\r",
        "\b",
        "\x7f",
        "\x03",
        "\x1a",
        "\x00",
        "\xc3",
        "\xa9",
        "\xe2\x80",
        "\x99",
        "\xf0\x9f",
        "\xff",
        "\x1b[1;5D",
        "\x1bOP",
        "\x1b[24~",
        "\x1b[<0;3;4M",
        "\x1b[<0;3;4m",
        "\x1b[M !!",
        "\x1b[27;2;13~",
        "\x1b[13;2u",
        "\x1bq",
    };
    std::string s;
    const uint32_t parts = 1 + Below(24);
    for (uint32_t k = 0; k < parts; ++k) {
      if (Below(5) == 0)
        s += static_cast<char>(Below(256));  // noise
      else
        s += kPieces[Below(static_cast<uint32_t>(kPieces.size()))];
    }
    if (Below(8) == 0) s += std::string(40 + Below(30), static_cast<char>('0' + Below(10)));
    return s;
  }

  std::vector<size_t> Cuts(size_t length) {
    std::vector<size_t> cuts;
    for (size_t i = 1; i < length; ++i)
      if (Below(3) == 0) cuts.push_back(i);
    return cuts;
  }

 private:
  std::mt19937 rng_;
};

TEST(KeyDecoderSplits, EverySplitGivesTheSameKeys) {
  Bytes gen(20261223);
  for (int n = 0; n < 10000; ++n) {
    const std::string in = gen.Make();
    const std::string whole = Decode(in, {});
    std::vector<size_t> each;
    for (size_t i = 1; i < in.size(); ++i) each.push_back(i);
    ASSERT_EQ(Decode(in, each), whole) << "byte by byte: " << Shown(in);
    for (int k = 0; k < 4; ++k) {
      const std::vector<size_t> cuts = gen.Cuts(in.size());
      ASSERT_EQ(Decode(in, cuts), whole) << Shown(in);
    }
  }
}

TEST(KeyDecoderSplits, SixDigitsAfterEscOAreOneJunkSequence) {
  const std::string in = "\x1bO123456x";
  std::vector<size_t> each;
  for (size_t i = 1; i < in.size(); ++i) each.push_back(i);
  EXPECT_EQ(Decode(in, each), Decode(in, {}));
  // The junk is dropped up to its final byte; what follows is read.
  EXPECT_EQ(Decode(in + "k", {}), "key k shift 0\n");
}

}  // namespace
}  // namespace ombi
