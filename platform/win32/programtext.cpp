#include "platform/win32/programtext.h"

#include "platform/win32/wintext.h"

namespace win32 {

namespace {

// What a window shows of a text: up to its first NUL.
std::wstring shownpart(const std::wstring &text) {
    return text.substr(0, text.find(L'\0'));
}

} // namespace

const std::wstring &ProgramText::windowtext(HWND field) const {
    if (!readvalid_) {
        read_ = win32::windowtext(field);
        readvalid_ = true;
    }
    return read_;
}

std::wstring ProgramText::text(HWND field) const {
    const std::wstring &shown = windowtext(field);
    if (shown_ && shown == shownpart(set_)) return set_;
    return shown;
}

void ProgramText::set(HWND field, const std::wstring &text, const std::function<void()> &changed) {
    set_ = text;
    shown_ = true;
    const bool outer = setting_;
    setting_ = true;
    const std::wstring shown = shownpart(text);
    if (shown == windowtext(field)) {
        changed();
    } else {
        SetWindowTextW(field, shown.c_str());
        // The caret after the text, as the player would leave it typing it.
        const auto end = static_cast<WPARAM>(shown.size());
        SendMessageW(field, EM_SETSEL, end, static_cast<LPARAM>(end));
        // Read afresh next time, whatever the window made of the text.
        readvalid_ = false;
    }
    setting_ = outer;
}

void ProgramText::windowchanged() {
    readvalid_ = false;
    if (!setting_) shown_ = false;
}

} // namespace win32
