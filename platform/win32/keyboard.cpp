/*
 * Remembers the window that should have the focus, so that controlproc can give it back on
 * WM_ACTIVATE, and passes each message either to the tab order or on to its window.
 */
#include "platform/win32/keyboard.h"

#include "platform/backend/entries.h"
#include "platform/win32/controlhandle.h"
#include "platform/win32/desktop.h"

#include <algorithm>

namespace win32 {

void Keyboard::forget(HWND window) {
    if (wanted_ == window) wanted_ = nullptr;
}

void Keyboard::want(HWND window) {
    wanted_ = window;
    SetFocus(window);
}

// The Tab key's key-down goes to the layer's walk of the tab order
// (platform/backend/entries.h).
bool Keyboard::tab(const MSG &message) const {
    if (message.message != WM_KEYDOWN || message.wParam != VK_TAB) return false;
    const TControlHandle *at = handleofwindow(message.hwnd);
    return at != nullptr && presstab(*at, GetKeyState(VK_SHIFT) < 0);
}

HWND focuswindow() {
    const HWND focus = GetFocus();
    // GetFocus gives null while another program is in front; the wanted window answers then.
    return handleofwindow(focus) != nullptr ? focus : desktop().keyboard.wanted();
}

bool movealongtaborder(const MSG &message) {
    return desktop().keyboard.tab(message);
}

void handlemessage(const MSG &message) {
    // A Tab the walk has used never reaches the window.
    if (movealongtaborder(message)) return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

} // namespace win32
