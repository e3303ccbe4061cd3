#pragma once
// Text crosses into Windows here: the game speaks UTF-8, every Win32 call
// takes UTF-16. The Win32 backend and the test support on Windows see this
// file.
#include <windows.h>

#include <string>

namespace win32 {

// Whole texts, NULs included; bytes that are no UTF-8 become U+FFFD.
std::wstring widen(const std::string &text);
std::string narrow(const std::wstring &text);

// The text with Windows' line breaks (CR LF) for each LF, as edit fields
// and message boxes show them.
std::wstring widenlines(const std::string &text);

// A window's text, whole.
std::wstring windowtext(HWND window);

} // namespace win32
