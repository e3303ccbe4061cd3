#include "platform/win32/keyboard.h"

#include "platform/win32/controlhandle.h"
#include "platform/win32/desktop.h"

#include <algorithm>

namespace win32 {

void Keyboard::forget(HWND window) {
    chain_.erase(std::remove(chain_.begin(), chain_.end(), window), chain_.end());
    if (wanted_ == window) wanted_ = nullptr;
}

void Keyboard::want(HWND window) {
    wanted_ = window;
    SetFocus(window);
}

bool Keyboard::tab(const MSG &message) const {
    if (message.message != WM_KEYDOWN || message.wParam != VK_TAB || chain_.empty()) return false;
    const auto count = static_cast<std::ptrdiff_t>(chain_.size());
    const bool backwards = GetKeyState(VK_SHIFT) < 0;
    const std::ptrdiff_t step = backwards ? count - 1 : 1;
    const auto at = std::find(chain_.begin(), chain_.end(), message.hwnd);
    std::ptrdiff_t index = at - chain_.begin();
    std::ptrdiff_t tries = count - 1;
    if (at == chain_.end()) {
        // In the window itself, no field holding the keyboard (as the window
        // opens): Tab goes to the first field, Shift+Tab to the last.
        if (GetAncestor(chain_.front(), GA_ROOT) != message.hwnd) return false;
        index = backwards ? 0 : count - 1;
        tries = count;
    }
    // The next control in the order that can take the focus: shown, with
    // its parents, and enabled.
    for (std::ptrdiff_t tried = 0; tried < tries; ++tried) {
        index = (index + step) % count;
        const HWND next = chain_[static_cast<std::size_t>(index)];
        if (IsWindowVisible(next) && IsWindowEnabled(next)) {
            SetFocus(next);
            // Reached by the keyboard, a field's whole text is selected, so
            // typing replaces it.
            SendMessageW(next, EM_SETSEL, 0, -1);
            break;
        }
    }
    return true;
}

HWND focuswindow() {
    const HWND focus = GetFocus();
    return handleofwindow(focus) != nullptr ? focus : desktop().keyboard.wanted();
}

bool movealongtaborder(const MSG &message) {
    return desktop().keyboard.tab(message);
}

void handlemessage(const MSG &message) {
    if (movealongtaborder(message)) return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

} // namespace win32
