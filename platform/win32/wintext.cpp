/*
 * Converts between UTF-8 and UTF-16 by asking Windows for the length first, then filling a string
 * of exactly that size.
 */
#include "platform/win32/wintext.h"

namespace win32 {

std::wstring widen(const std::string &text) {
    if (text.empty()) return {};
    // An explicit count, unlike -1, puts no terminator in the result.
    const int bytes = static_cast<int>(text.size());
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), bytes, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), bytes, wide.data(), length);
    return wide;
}

std::string narrow(const std::wstring &text) {
    if (text.empty()) return {};
    const int units = static_cast<int>(text.size());
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), units, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), units, bytes.data(), length, nullptr, nullptr);
    return bytes;
}

std::wstring widenlines(const std::string &text) {
    std::wstring wide = widen(text);
    // Steps past both CR and LF: in "a\nb" the LF at 1 moves to 2 and the search resumes at 3, so
    // no LF is found twice.
    for (std::wstring::size_type at = 0; (at = wide.find(L'\n', at)) != std::wstring::npos; at += 2)
        wide.insert(at, 1, L'\r');
    return wide;
}

std::wstring windowtext(HWND window) {
    // One unit more for the NUL that GetWindowTextW writes; resizing to its returned count drops
    // it.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

} // namespace win32
