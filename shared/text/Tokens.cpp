/*
 * Cuts text from the front, choosing the rule by the class of the first character that is not
 * blank. TokenAt does the scanning, and NextToken wraps it for callers that use up a string.
 * CutFirstWord works apart from them with simpler rules: it knows no elisions and throws away the
 * separator after the word.
 */
#include "shared/text/Tokens.h"

#include "shared/text/CharClasses.h"
#include "shared/text/TrimBlanks.h"
#include "shared/text/WordTable.h"

namespace ombi {
namespace {

// Marks that are always a token of their own.
constexpr CharClass kSingleMarks{34, 39, 40, 41, 174, 175};

bool ElidedLetter(char c) {
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  switch (c) {
    case 'C':
    case 'D':
    case 'J':
    case 'L':
    case 'M':
    case 'N':
    case 'S':
    case 'T':
      return true;
    default:
      return false;
  }
}

}  // namespace

std::string_view TokenAt(std::string_view text, size_t& pos) {
  const size_t n = text.size();
  size_t i = pos;
  while (i < n && Blanks.Has(text[i])) ++i;
  size_t j = i;
  if (i < n) {
    const char c = text[i];
    if (WordChars.Has(c)) {
      while (j < n && WordChars.Has(text[j]) && text[j] != '\'') ++j;
      // An elided head ends with its apostrophe: "l'ami" gives "l'" and then "ami". Any other head
      // reads on through the word characters.
      if (j < n && text[j] == '\'') {
        const std::string_view head = text.substr(i, j - i);
        if (j - i == 1 && ElidedLetter(text[i])) {
          ++j;
        } else if (head == "qu" || head == "Qu" ||
                   (head.size() == 6 && (head.substr(1) == "uelqu" || head.substr(1) == "uoiqu"))) {
          ++j;
        } else {
          while (j < n && WordChars.Has(text[j])) ++j;
        }
      }
    } else if (kSingleMarks.Has(c)) {
      ++j;
    } else if (Punctuation.Has(c)) {
      while (j < n && Punctuation.Has(text[j]) && !kSingleMarks.Has(text[j])) ++j;
    } else {
      while (j < n && !Blanks.Has(text[j]) && !WordChars.Has(text[j]) && !Punctuation.Has(text[j]))
        ++j;
    }
  }
  // pos passes the whole run even when the token is cut to 20 characters, so the excess is dropped
  // and does not become another token.
  pos = j;
  return text.substr(i, std::min<size_t>(j - i, kTokenMax));
}

std::string NextToken(std::string& text) {
  size_t pos = 0;
  // The token is copied before the erase, because the view points into text.
  std::string token(TokenAt(text, pos));
  text.erase(0, pos);
  return token;
}

std::string CutFirstWord(std::string& line, bool hyphenSeparates) {
  const CharClass separators = hyphenSeparates ? Punctuation : Punctuation.Without({'-'});
  std::string s = TrimBlanks(line);
  size_t p = 0;
  while (p < s.size() && s[p] != ' ' && !separators.Has(s[p])) ++p;
  std::string word = s.substr(0, std::min<size_t>(p, kTokenMax));
  // "porte-clef rouge" with hyphenSeparates false gives "porte-clef" and leaves "rouge".
  line = p < s.size() ? TrimBlanks(std::string_view(s).substr(p + 1)) : std::string();
  return word;
}

}  // namespace ombi
