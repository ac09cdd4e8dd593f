#pragma once
// Keys read as names, so that commands, characters and clicks go through one
// dispatch: a character is itself, a command a name beginning with "$"
// ("$CR", "$PgDn", "$Shift-Del"), a click in the edit area "$MOUSE".
#include <cstdint>
#include <string>
#include <string_view>

#include "editor/TextEntry.h"

namespace ombi {

struct Context;

// The name of a key code (shared/platform/KeyCodes.h) read with the shift
// state: an extended key is "$" and its scan code's name, a control code "$"
// and its name, and either counts only when it occurs in commands (which
// lists the names, each with its "$"); the blank is "$SP" when commands has
// it; any other character counts when it is in accepted. With Shift, "$Ins",
// "$Del" and "$CR" become "$Shift-Ins", "$Shift-Del" and "$Shift-CR"; the Alt
// letters become their characters, and with Shift, Alt with A, C, E and R
// becomes À, Ç, É and È; the characters must be accepted. Empty when the
// key counts for nothing.
std::string KeyName(int key, uint8_t shift, std::string_view accepted, std::string_view commands);

// Where a click fell in the edit area: dc columns from its left edge (from
// 0), row dr of it (from 1).
struct AreaCell {
  int dc = 0, dr = 0;
};

// Waits for a key that KeyName names, or a click in the area ("$MOUSE", its
// cell in cell); clicks elsewhere are waited out. The text cursor is shown
// meanwhile, in the normal shape when insert, as a block otherwise.
std::string ReadKeyName(Context& ctx, const EditArea& area, std::string_view accepted,
                        std::string_view commands, bool insert, AreaCell& cell);

// The names EditText reads; "$Shift-Ins" and "$Shift-Del" also come from
// "$Ins" and "$Del" with Shift down.
inline constexpr std::string_view kEditTextCommands =
    "$Ins$ESC$BS$G$D$H$B$Home$END$Shift-Ins$Shift-Del$Ctrl-Home$Ctrl-END$PgUp$PgDn$Ctrl-PgUp"
    "$Ctrl-PgDn$Del$Ctrl-d$Ctrl-g$HT$Shift-Tab$CR$F2$Alt-S$Alt-5$Alt--$Alt-J$Alt-M$Alt-N$Alt-A"
    "$Alt-E$Alt-I$Alt-O$Alt-U$Alt-C$Alt-R$";

// The characters that may be typed when the caller names none.
const std::string& DefaultAcceptedCharacters();

}  // namespace ombi
