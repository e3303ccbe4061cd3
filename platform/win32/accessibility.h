#pragma once
// What a screen reader is told about our windows.
#include <windows.h>

namespace win32 {

// Answers a screen reader's WM_GETOBJECT for one of our windows: Windows'
// own object for its client area, named as the game names the control; 0
// when another object is asked for.
LRESULT describecontrol(HWND window, WPARAM wparam, LPARAM lparam);

} // namespace win32
