#pragma once
// The windows behind the controls: made, and read, as the controls need.
#include "platform/backend/boxrule.h"
#include "platform/win32/controlhandle.h"

#include <windows.h>

#include <string>

namespace win32 {

// The window class of our own controls (form, panel, label, image).
inline constexpr const wchar_t *controlclass = L"QuorvexControl";

// Registers the window classes; once per program, as it starts.
void registercontrolclasses(HINSTANCE instance);
// The desktop's density in dots an inch, 96 at the least (pixelscale.h).
int readdesktopdpi();

// The main window: borderless, with the system menu and minimise, hidden.
HWND formwindow();
// A shown child window of the given class, sized later.
HWND childwindow(const wchar_t *windowclass, DWORD style, DWORD extended,
                 const TControlHandle &parent);
// The handle of a new window, which the window then knows.
TControlHandle *madehandle(HWND window, TControlHandle *parent, ControlPart kind);

void setborder(HWND window, bool border);
// A window's bounds within its parent (on the desktop for a main window).
RECT boundsinparent(HWND window);

// A window rectangle as the layer's.
inline TRect rectof(const RECT &area) {
    return {area.left, area.top, area.right, area.bottom};
}

} // namespace win32
