#pragma once
// How the windows behind the controls answer Windows' messages.
#include "platform/win32/controlhandle.h"

#include <windows.h>

namespace win32 {

// The window procedure of our own class: forms, panels, labels, images.
LRESULT CALLBACK controlproc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// Watches an edit field or the log, Windows' own edit windows: their focus,
// the log kept from taking input, their end. The watch knows the control's
// handle the window keeps (handleofwindow).
void watchedit(HWND edit);
LRESULT CALLBACK editproc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// Makes the control's window forget its handle, which goes before it.
void forgethandle(const TControlHandle &handle);

// Paints one of our windows whole: its background, and a panel's bevel and
// caption, a label's text or an image's picture.
void paint(HWND window, TControlHandle &handle);
// The colours of an edit field or the log, which Windows asks of its parent;
// 0 for other windows.
LRESULT childcolours(HDC dc, HWND child);

} // namespace win32
