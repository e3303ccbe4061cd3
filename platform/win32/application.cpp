#include "platform/application.h"

#include "platform/backend/backend.h"
#include "platform/backend/quitkey.h"
#include "platform/win32/controlwindows.h"
#include "platform/win32/desktop.h"
#include "platform/win32/testhooks.h"

#include <algorithm>

#include <commctrl.h>
#include <objbase.h>

// The window classes are registered and the common controls loaded once, as
// the program starts. COM serves the screen readers, which ask the windows
// for their objects from their own process.
TDesktop::TDesktop()
    : com(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))),
      instance(GetModuleHandleW(nullptr)), dpi(win32::readdesktopdpi()) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    win32::registercontrolclasses(instance);
}

TDesktop::~TDesktop() {
    if (quitkeyhook != nullptr) UnhookWindowsHookEx(quitkeyhook);
    if (com) CoUninitialize();
}

void TApplication::EndDesktop::operator()(Desktop *desktop) const {
    delete desktop;
}

TApplication::Desktop *connectdesktop(int &, char **, bool) {
    return new TApplication::Desktop;
}

// The taskbar knows the program by its exe, whose resources carry its icon.
void TApplication::SetDesktopEntry(const std::string &) {}

int runeventloop() {
    MSG message;
    BOOL got;
    while ((got = GetMessageW(&message, nullptr, 0, 0)) > 0)
        win32::handlemessage(message);
    return got == 0 ? static_cast<int>(message.wParam) : 0;
}

void runeventsfor(int milliseconds) {
    const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(milliseconds);
    for (;;) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                // Left for the event loop, which ends on it.
                PostQuitMessage(static_cast<int>(message.wParam));
                return;
            }
            win32::handlemessage(message);
        }
        const ULONGLONG now = GetTickCount64();
        if (now >= end || leaving()) return;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(end - now), QS_ALLINPUT);
    }
}

int win32::desktopdpi() {
    return desktop().dpi;
}

void setdesktopdpi(int dpi) {
    win32::desktop().dpi = std::max(dpi, win32::plaindpi);
}
