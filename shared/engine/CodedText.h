#pragma once
// The secret alphabets of the two decoding kinds: their code symbols, the
// code of each letter drawn afresh for every block, the chosen words encoded,
// and the encoded working text drawn with its symbols highlighted.
#include <string>
#include <string_view>

namespace ombi {

struct Context;
struct BlockPlace;

// The last work-window row that the encoded text may reach: the rows below
// hold the key.
constexpr int kLastCodedRow = 17;

// Which kind's symbols: decoding by words (M) or by letters (O).
enum class CodeSymbolSet { Words, Letters };

// The kind's 26 code symbols in increasing order. Codes below 32 and 127
// are shown as the PC's pictures.
std::string CodeSymbols(CodeSymbolSet set);

// codeOfLetter: the code of the n-th letter of the alphabet at place n,
// every letter a different symbol, drawn from A to Z with the context's
// random generator.
std::string DrawCodeOfLetter(Context& ctx, std::string_view symbols);

// The word through FoldKey, each letter A to Z replaced by its code.
// Characters that FoldKey leaves as they are (É, ë, digits) stay. letters
// gives the number of letters encoded.
std::string EncodeWord(std::string_view word, std::string_view codeOfLetter, int& letters);

// Writes the block's title and its working text from the block's start,
// laid out by the block's own tokens: each code symbol in colour role 2,
// every other character in role 0.
void WriteCodedText(Context& ctx, int block, const BlockPlace& place,
                    std::string_view codeOfLetter);

}  // namespace ombi
