/*
 * Prepares a text for the synthesiser. SpeechSentences first normalises the bytes into Unicode
 * code points, then cuts those into UTF-8 pieces. The caller passes each piece through
 * SentenceMarkup with the sentence pause that PaceOf gave. Nothing is kept between calls.
 */
#include "shared/speech/SpeechText.h"

#include "shared/platform/Cp850.h"

namespace ombi {
namespace {

bool EndsSentence(char32_t c) { return c == U'.' || c == U'!' || c == U'?' || c == U'…'; }
bool ClosesQuote(char32_t c) { return c == U'"' || c == U'»' || c == U')' || c == U'\''; }
bool Blank(char32_t c) { return c == U' ' || c == U'\u00a0'; }

// Letters and digits: what makes a piece worth saying.
bool Sayable(char32_t c) {
  return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') ||
         (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}

}  // namespace

PaceSettings PaceOf(SpeechPace pace) {
  if (pace == SpeechPace::Dictation)
    return {.wordsPerMinute = 105, .wordGap = 4, .sentencePauseMs = 1200};
  return {.wordsPerMinute = 140, .wordGap = 1, .sentencePauseMs = 500};
}

std::vector<std::string> SpeechSentences(std::string_view cp850) {
  // Code points, with the control characters and the blank runs settled.
  std::u32string text;
  for (const char b : cp850) {
    const auto u = static_cast<uint8_t>(b);
    const char32_t c = (u < 32 || u == 127) ? U' ' : Cp850ToUnicode(u);
    // A no-break space is stored as a plain blank, so testing the last character for U' ' covers
    // both kinds, and a blank at the very start is dropped.
    if (Blank(c) && (text.empty() || text.back() == U' ')) continue;
    text += Blank(c) ? U' ' : c;
  }
  std::vector<std::string> out;
  std::string piece;
  bool sayable = false;
  auto finish = [&] {
    while (!piece.empty() && piece.back() == ' ') piece.pop_back();
    // A piece such as "- !" has nothing to say and is dropped, but its text is still cleared.
    if (sayable) out.push_back(piece);
    piece.clear();
    sayable = false;
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    if (piece.empty() && c == U' ') continue;
    AppendUtf8(piece, c);
    sayable = sayable || Sayable(c);
    if (!EndsSentence(c)) continue;
    // The marks and quotes that close the sentence stay with it.
    while (i + 1 < text.size() && (EndsSentence(text[i + 1]) || ClosesQuote(text[i + 1])))
      AppendUtf8(piece, text[++i]);
    // A mark ends the sentence only before a blank or the end of the text, so "3.5" is not cut at
    // its point.
    if (i + 1 == text.size() || text[i + 1] == U' ') finish();
  }
  // Text after the last closing mark is still a sentence. If the loop has just finished one,
  // sayable is false and nothing is added twice.
  finish();
  return out;
}

// Escaping byte by byte works because the bytes of a multi-byte UTF-8 character are all 128 or
// more and never equal one of the four escaped marks.
std::string SentenceMarkup(std::string_view utf8, int pauseMs) {
  std::string s = "<speak>";
  for (const char c : utf8) {
    switch (c) {
      case '&':
        s += "&amp;";
        break;
      case '<':
        s += "&lt;";
        break;
      case '>':
        s += "&gt;";
        break;
      case '"':
        s += "&quot;";
        break;
      default:
        s += c;
    }
  }
  s += "<break time=\"" + std::to_string(pauseMs) + "ms\"/></speak>";
  return s;
}

}  // namespace ombi
