#include "platform/application.h"

#include "platform/quitkey.h"
#include "platform/win32/controlhandle.h"

#include <commctrl.h>
#include <windows.h>

TApplication Application;

// The desktop connection: the window classes are registered and the common
// controls loaded once, as the program starts.
struct TApplication::Desktop {
    Desktop() {
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
        InitCommonControlsEx(&controls);
        registercontrolclasses(GetModuleHandleW(nullptr));
    }
};

TApplication::TApplication() = default;
TApplication::~TApplication() = default;

void TApplication::Initialize(int &, char **) {
    if (desktop_ == nullptr) desktop_ = std::make_unique<Desktop>();
    installquitkey();
}

// The taskbar knows the program by its exe, whose resources carry its icon.
void TApplication::SetDesktopEntry(const std::string &) {}

int TApplication::Run() {
    int result = 0;
    if (MainForm != nullptr) {
        MainForm->ShowCentred();
        MSG message;
        BOOL got;
        while ((got = GetMessageW(&message, nullptr, 0, 0)) > 0)
            handlemessage(message);
        if (got == 0) result = static_cast<int>(message.wParam);
    }
    MainForm = nullptr;
    forms_.clear();
    return result;
}
