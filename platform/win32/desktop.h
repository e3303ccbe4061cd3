#pragma once
// The Win32 backend's connection to the desktop, and the one owner of all
// its state: made by Application.Initialize, ended after the run.
#include "platform/application.h"
#include "platform/win32/keyboard.h"
#include "platform/win32/modalboxes.h"
#include "platform/win32/pixelscale.h"

#include <windows.h>

struct TDesktop {
    TDesktop();
    ~TDesktop();
    TDesktop(const TDesktop &) = delete;
    TDesktop &operator=(const TDesktop &) = delete;

    // The program's connection; nullptr before Initialize and after the run.
    static TDesktop *current() { return Application.desktop_.get(); }

    bool com = false; // COM serves the screen readers
    HINSTANCE instance = nullptr;
    // The desktop's density in dots an inch, 96 or more: sizes and
    // positions the game gives are multiplied by dpi / 96 (pixelscale.h).
    int dpi = win32::plaindpi;
    win32::Keyboard keyboard;
    win32::ModalBoxes boxes;
    HHOOK quitkeyhook = nullptr; // sees every key of the program's windows
};

namespace win32 {

// The connection, for what runs only while it is there: the controls, the
// boxes, the event loop.
inline TApplication::Desktop &desktop() {
    return *TApplication::Desktop::current();
}

} // namespace win32
