#pragma once
// The encodings a teacher's text may come in: UTF-8, or the single-byte
// Windows-1252 and Latin-1 of older word processors, turned into UTF-8.
#include <optional>
#include <string>
#include <string_view>

namespace ombi {

enum class TextEncoding { Utf8, Cp1252, Latin1 };

// The encoding of a --from value: utf8, cp1252 (or windows-1252), latin1 (or
// iso-8859-1), in any case. Nothing for another name.
std::optional<TextEncoding> TextEncodingNamed(std::string_view name);

// The text in UTF-8. A Windows-1252 byte that the code page leaves undefined
// becomes the control character of its code, which no lesson can hold.
std::string TextToUtf8(std::string_view bytes, TextEncoding from);

// Where well-formed UTF-8 stops: the line and the column (in characters,
// from 1) of the first byte that is not; nothing when all of it is UTF-8.
struct TextPlace {
  int line = 0, column = 0;
};
std::optional<TextPlace> FirstNonUtf8(std::string_view bytes);

// What to say at that place: how such a text is packed.
inline constexpr const char* kNotUtf8Message =
    "not UTF-8: a text saved as Windows-1252 or Latin-1 is packed with --from cp1252 or --from "
    "latin1";

}  // namespace ombi
