#pragma once
// The spelled-out words of one list, slots 0..kListWords. A list that was
// never written holds no storage (most rows of the working texts stay empty,
// and every program carries two of them); the first word written makes room
// for all slots at once, so a reference to one slot stays valid while another
// is written (row.words[k + 1] = row.words[k]). Reading an unwritten slot
// gives the empty word.
#include <array>
#include <memory>
#include <string>

namespace ombi {

constexpr int kListWords = 102;  // words a WordList holds

class WordSlots {
 public:
  WordSlots() = default;
  WordSlots(const WordSlots& other)
      : words_(other.words_ ? std::make_unique<Words>(*other.words_) : nullptr) {}
  WordSlots(WordSlots&&) noexcept = default;
  WordSlots& operator=(const WordSlots& other) {
    if (this != &other) words_ = other.words_ ? std::make_unique<Words>(*other.words_) : nullptr;
    return *this;
  }
  WordSlots& operator=(WordSlots&&) noexcept = default;

  std::string& operator[](int j) {
    if (!words_) words_ = std::make_unique<Words>();
    return (*words_)[j];
  }
  const std::string& operator[](int j) const { return words_ ? (*words_)[j] : Empty(); }

 private:
  using Words = std::array<std::string, kListWords + 1>;
  static const std::string& Empty() {
    static const std::string empty;
    return empty;
  }
  std::unique_ptr<Words> words_;
};

}  // namespace ombi
