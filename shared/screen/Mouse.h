#pragma once
// Mouse, keyboard conventions and the text cursor.
#include "shared/screen/ScreenUse.h"

namespace ombi {

void InitMouseAndCursor(ScreenUse use);
bool MouseInUse(ScreenUse use);
void MouseShow(ScreenUse use);
void MouseHide(ScreenUse use);
int MouseButtons(ScreenUse use);
int MouseX(ScreenUse use);
int MouseY(ScreenUse use);
// The text cell under the pointer, relative to the current window.
int MouseColumn(ScreenUse use);
int MouseRow(ScreenUse use);
void SetCursor(ScreenUse use, bool show, bool normal);

// Waits until no mouse button is down (only when the mouse is in use).
void WaitMouseReleased(ScreenUse use);

}  // namespace ombi
