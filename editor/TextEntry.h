#pragma once
// The text-entry widget: one flowing text in which a hard line end is a mark
// character and the soft line ends are found when the text is shown (word
// wrap at the area's width). The editor fills the text from lesson lines with
// SetText, lets the teacher edit it with EditText and cuts it back into lines
// with TakeTextLine.
#include <cstddef>
#include <string>
#include <string_view>

namespace ombi {

struct EditorContext;

// Marks inside the text.
inline constexpr char kParagraphMark = 20;  // a hard line end, shown at the end of its line
inline constexpr char kPageMark = 12;       // ends its line and the page
inline constexpr char kEndMark = 4;         // ends the text while it is edited

// The text holds at most this many characters; a paste never makes it longer
// than kPasteLimit; the clipboard holds at most kClipboardSize characters.
inline constexpr std::size_t kTextStorage = 12287;
inline constexpr std::size_t kPasteLimit = 12277;
inline constexpr std::size_t kClipboardSize = 2001;

// The widget's program-wide state: the text, the clipboard kept from one
// edit to the next, and where TakeTextLine goes on.
struct TextEntryState {
  std::string text;  // code page 850
  std::string clipboard;
  std::size_t takeAt = 0;
};

// The screen rectangle of the edit area. The editor's: rows 3 to 20, columns
// 2 to 79.
struct EditArea {
  int top = 3, left = 2;  // screen row and column of its top left cell
  int height = 18, width = 78;
};

// replace: the text becomes s; otherwise s is appended to it.
void SetText(EditorContext& ctx, std::string_view s, bool replace);

// The next line of at most width characters cut off the text (from its start
// when first): it ends at a paragraph mark (dropped) or a page mark (kept as
// its last character), else before the last run of blanks of its width, else
// after width characters. The single character kEndMark once the text is
// used up.
std::string TakeTextLine(EditorContext& ctx, int width, bool first);

// The same on a given text and place, which it advances.
std::string CutTextLine(std::string_view text, std::size_t& at, int width);

// True when TakeTextLine has nothing left to give.
bool TextUsedUp(const EditorContext& ctx);

// Edits the text in place until Escape. accepted: the characters that may be
// typed (empty: the default set). capacity: the caller's limit in characters,
// lowered to kTextStorage - width; the text keeps at most capacity - 1
// characters. modified is set by every change of the text. With
// reviewAllowed, F2 shows the saved text screen. Afterwards the text ends
// with a paragraph mark.
void EditText(EditorContext& ctx, const EditArea& area, std::string_view accepted, int capacity,
              bool& modified, bool reviewAllowed);

}  // namespace ombi
