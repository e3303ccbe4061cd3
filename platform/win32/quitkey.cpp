#include "platform/backend/quitkey.h"
#include "platform/backend/backend.h"
#include "platform/win32/desktop.h"

namespace win32 {

namespace {

// Sees every key of the program's windows, message boxes included, before
// the window it goes to. Ctrl+Q ends the program: the quit message ends the
// open message box's own loop (if any), which hands it on to the loop
// around it, so the box closes and then the program ends.
LRESULT CALLBACK watchquitkey(int code, WPARAM key, LPARAM flags) {
    const bool pressed = (flags & (LPARAM{1} << 31)) == 0;
    if (code == HC_ACTION && key == 'Q' && GetKeyState(VK_CONTROL) < 0 &&
        GetKeyState(VK_MENU) >= 0) {
        if (pressed) {
            notequitkey();
            PostQuitMessage(0);
        }
        return 1; // the key reaches no control
    }
    return CallNextHookEx(nullptr, code, key, flags);
}

} // namespace

} // namespace win32

void installquitkey() {
    TApplication::Desktop &desktop = win32::desktop();
    if (desktop.quitkeyhook == nullptr)
        desktop.quitkeyhook =
            SetWindowsHookExW(WH_KEYBOARD, win32::watchquitkey, nullptr, GetCurrentThreadId());
}

// The quit message stays in the thread's queue until a loop takes it, and
// while it is there the thread reads no keyboard input.
void forgetquitrequest() {
    MSG quit;
    while (PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
}
