#pragma once
// Mouse, keyboard conventions and the text cursor.
namespace ombi {

struct Context;

void InitMouseAndCursor(Context& ctx);
bool MouseInUse(const Context& ctx);
void MouseShow(Context& ctx);
void MouseHide(Context& ctx);
int MouseButtons(Context& ctx);
int MouseX(Context& ctx);
int MouseY(Context& ctx);
// The text cell under the pointer, relative to the current window.
int MouseColumn(Context& ctx);
int MouseRow(Context& ctx);
void SetCursor(Context& ctx, bool show, bool normal);

// Waits until no mouse button is down (only when the mouse is in use).
void WaitMouseReleased(Context& ctx);

}  // namespace ombi
