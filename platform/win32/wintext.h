#pragma once
// Text crosses into Windows here: the game speaks UTF-8, every Win32 call
// takes UTF-16. Only the Win32 backend sees this file.
#include <string>

// Whole texts, NULs included; bytes that are no UTF-8 become U+FFFD.
std::wstring widen(const std::string &text);
std::string narrow(const std::wstring &text);

// The text with Windows' line breaks (CR LF) for each LF, as edit fields
// and message boxes show them.
std::wstring widenlines(const std::string &text);
