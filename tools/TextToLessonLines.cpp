/*
 * Converts UTF-8 text to code page 850 line by line, one code point at a time. Each code point is
 * folded to a plain form, refused with a problem, or written as its single byte. Conversion goes
 * on after a refusal, so the caller gets the problems of the whole text at once. The notes on
 * folds are placed when a kind is first met but worded at the end, when the counts are known.
 */
#include "tools/TextToLessonLines.h"

#include <cstdio>
#include <vector>

#include "shared/platform/Cp850.h"

namespace ombi {

namespace {

std::string CodePoint(char32_t cp) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(cp));
  return buf;
}

// An invalid sequence also decodes to U+FFFD; only the bytes in the text tell it from a character
// really typed there.
bool IsRealReplacementCharacter(std::string_view s, std::size_t at) {
  return s.substr(at, 3) == "\xEF\xBF\xBD";
}

// The kinds of characters that word processors type and code page 850 lacks
// (or, for the no-break space, holds but would show as a sign of its own),
// each with its plain form.
struct FoldKind {
  const char* what;     // for the note
  const char* plain;    // code page 850 (ASCII here)
  const char* written;  // the plain form, for the note
  std::vector<char32_t> codes;
};

// A kind's position in this table is its number in FoldOf, foldCount and foldNote.
const std::vector<FoldKind>& FoldKinds() {
  static const std::vector<FoldKind> kinds = {
      {"typographic apostrophes and single quotes (’ ‘ ‚ ‛)",
       "'",
       "the straight apostrophe '",
       {0x2019, 0x2018, 0x201A, 0x201B}},
      {"typographic double quotes (“ ” „ ‟)",
       "\"",
       "the straight double quote \"",
       {0x201C, 0x201D, 0x201E, 0x201F}},
      {"the ligature œ", "oe", "oe", {0x0153}},
      {"the ligature Œ", "OE", "OE", {0x0152}},
      {"the ellipsis …", "...", "three dots ...", {0x2026}},
      {"dashes and hyphens (– — ‐ ‑ ‒ ―, the minus −)",
       "-",
       "the hyphen -",
       {0x2013, 0x2014, 0x2010, 0x2011, 0x2012, 0x2015, 0x2212}},
      {"no-break and thin spaces (U+00A0, U+202F, U+2009 ...)",
       " ",
       "a blank",
       {0x00A0, 0x202F, 0x2007, 0x2009, 0x200A, 0x2002, 0x2003, 0x2004, 0x2005, 0x2006}},
  };
  return kinds;
}

// The kind of fold of a code point, or -1.
int FoldOf(char32_t cp) {
  const auto& kinds = FoldKinds();
  for (std::size_t k = 0; k < kinds.size(); ++k)
    for (char32_t c : kinds[k].codes)
      if (c == cp) return static_cast<int>(k);
  return -1;
}

}  // namespace

ConvertedText TextToLessonLines(std::string_view text) {
  ConvertedText result;
  // Per kind of fold: how many, and the index of its note.
  std::vector<int> foldCount(FoldKinds().size(), 0), foldNote(FoldKinds().size(), -1);
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  int lineNumber = 0;
  while (!text.empty()) {
    const std::size_t lf = text.find('\n');
    std::string_view raw = text.substr(0, lf);
    // "a\nb" and "a\nb\n" both give two lines, and an empty text gives none.
    text.remove_prefix(lf == std::string_view::npos ? text.size() : lf + 1);
    if (raw.ends_with('\r')) raw.remove_suffix(1);
    ++lineNumber;

    std::string line;
    int column = 0;
    for (std::size_t i = 0; i < raw.size();) {
      const std::size_t start = i;
      const char32_t cp = DecodeUtf8(raw, i);
      // Columns count code points of the source, not bytes or output: in "cœur" the u is column 3,
      // though "coeur" is written.
      ++column;
      const int byte = UnicodeToCp850(cp);
      std::string problem;
      // Folding comes before the look at byte, because the no-break space has a code page 850 byte
      // and would otherwise pass unchanged.
      if (const int fold = FoldOf(cp); fold >= 0) {
        line += FoldKinds()[fold].plain;
        if (foldCount[fold]++ == 0) {
          foldNote[fold] = static_cast<int>(result.folds.size());
          result.folds.push_back({lineNumber, column, ""});
        }
        continue;
      }
      if (cp == U'\r') {
        problem = "carriage return inside a line";
      } else if (cp == U'\t') {
        problem = "tab character: a lesson holds blanks only";
      } else if (cp == 0xFFFD && !IsRealReplacementCharacter(raw, start)) {
        problem = "invalid UTF-8";
      } else if (byte < 0) {
        problem = "character " + CodePoint(cp) + " (" + std::string(raw.substr(start, i - start)) +
                  ") cannot be written in code page 850";
      }
      if (problem.empty()) {
        line += static_cast<char>(byte);
      } else {
        result.problems.push_back({lineNumber, column, problem});
        line += '?';
      }
    }
    result.lines.push_back(std::move(line));
  }
  for (std::size_t k = 0; k < FoldKinds().size(); ++k) {
    if (foldNote[k] < 0) continue;
    const FoldKind& kind = FoldKinds()[k];
    result.folds[foldNote[k]].message = "note: " + std::string(kind.what) + " written as " +
                                        kind.written + " (" + std::to_string(foldCount[k]) +
                                        (foldCount[k] == 1 ? " time" : " times") + ", first here)";
  }
  return result;
}

std::string JoinAsBody(const std::vector<std::string>& lines) {
  std::string body;
  for (const std::string& l : lines) body += l + "\r\n";
  return body;
}

}  // namespace ombi
