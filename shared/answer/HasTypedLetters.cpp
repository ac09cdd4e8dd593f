/*
 * Tells whether a text holds anything but blanks and underscores; empty text gives false.
 */
#include "shared/answer/TakeLetterFields.h"

namespace ombi {

bool HasTypedLetters(std::string_view text) {
  return text.find_first_not_of(" _") != std::string_view::npos;
}

}  // namespace ombi
