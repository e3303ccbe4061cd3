#include "platform/backend/quitkey.h"
#include "platform/backend/backend.h"

#include <windows.h>

namespace {

HHOOK keyboardhook = nullptr;

// Ends the program: the open message box (if any) closes, and the main
// message loop stops once control is back in it.
void quitprogram() {
    notequitkey();
    // A message box's own loop ends on the quit message and hands it on to
    // the loop around it, so the box closes and the program then ends.
    PostQuitMessage(0);
}

// Sees every key of the program's windows, message boxes included, before
// the window it goes to.
LRESULT CALLBACK keyboardproc(int code, WPARAM key, LPARAM flags) {
    const bool pressed = (flags & (LPARAM{1} << 31)) == 0;
    if (code == HC_ACTION && key == 'Q' && GetKeyState(VK_CONTROL) < 0 &&
        GetKeyState(VK_MENU) >= 0) {
        if (pressed) quitprogram();
        return 1; // the key reaches no control
    }
    return CallNextHookEx(keyboardhook, code, key, flags);
}

} // namespace

// The quit message stays in the thread's queue until a loop takes it, and
// while it is there the thread reads no keyboard input.
void forgetquitrequest() {
    MSG quit;
    while (PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
}

void installquitkey() {
    if (keyboardhook != nullptr) return;
    keyboardhook = SetWindowsHookExW(WH_KEYBOARD, keyboardproc, nullptr, GetCurrentThreadId());
}
