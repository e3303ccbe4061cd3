#include "platform/application.h"

#include "platform/backend/backend.h"
#include "platform/win32/controlhandle.h"

#include <commctrl.h>
#include <objbase.h>
#include <windows.h>

// The desktop connection: the window classes are registered and the common
// controls loaded once, as the program starts. COM serves the screen
// readers, which ask the windows for their objects from their own process.
struct TApplication::Desktop {
    Desktop() {
        com = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
        InitCommonControlsEx(&controls);
        registercontrolclasses(GetModuleHandleW(nullptr));
    }
    ~Desktop() {
        if (com) CoUninitialize();
    }
    Desktop(const Desktop &) = delete;
    Desktop &operator=(const Desktop &) = delete;

    bool com = false;
};

void TApplication::EndDesktop::operator()(Desktop *desktop) const {
    delete desktop;
}

void TApplication::Initialize(int &, char **) {
    if (desktop_ == nullptr) desktop_.reset(new Desktop);
    installquitkey();
}

// The taskbar knows the program by its exe, whose resources carry its icon.
void TApplication::SetDesktopEntry(const std::string &) {}

int runeventloop() {
    MSG message;
    BOOL got;
    while ((got = GetMessageW(&message, nullptr, 0, 0)) > 0)
        handlemessage(message);
    return got == 0 ? static_cast<int>(message.wParam) : 0;
}
