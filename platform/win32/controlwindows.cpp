#include "platform/win32/controlwindows.h"

#include "platform/win32/desktop.h"
#include "platform/win32/windowprocs.h"

#include <algorithm>

namespace win32 {

void registercontrolclasses(HINSTANCE instance) {
    WNDCLASSEXW type{};
    type.cbSize = sizeof type;
    type.lpfnWndProc = controlproc;
    type.hInstance = instance;
    type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // The game's icon (resource 1 of the program), at the sizes the desktop
    // draws in the taskbar and in the title bar.
    const auto icon = [instance](int width, int height) {
        return static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                             GetSystemMetrics(width), GetSystemMetrics(height),
                                             LR_DEFAULTCOLOR));
    };
    type.hIcon = icon(SM_CXICON, SM_CYICON);
    type.hIconSm = icon(SM_CXSMICON, SM_CYSMICON);
    type.lpszClassName = controlclass;
    RegisterClassExW(&type);
}

// The program is aware of the desktop's density (its manifest says so), so
// Windows scales none of its windows: the program scales them itself, by the
// desktop's own factor, as the desktop's other windows are scaled. Above
// ten times as dense is taken for ten.
int readdesktopdpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return std::clamp(dpi, plaindpi, 10 * plaindpi);
}

HWND formwindow() {
    return CreateWindowExW(WS_EX_APPWINDOW, controlclass, L"",
                           WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN, 0, 0, 0, 0,
                           nullptr, nullptr, desktop().instance, nullptr);
}

HWND childwindow(const wchar_t *windowclass, DWORD style, DWORD extended,
                 const TControlHandle &parent) {
    return CreateWindowExW(extended, windowclass, L"",
                           WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, 0, 0, 0, 0,
                           parent.window, nullptr, desktop().instance, nullptr);
}

TControlHandle *madehandle(HWND window, TControlHandle *parent, ControlPart kind) {
    auto *handle = new TControlHandle(window, parent, std::move(kind));
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(handle));
    return handle;
}

void setborder(HWND window, bool border) {
    LONG_PTR extended = GetWindowLongPtrW(window, GWL_EXSTYLE);
    extended = border ? (extended | WS_EX_CLIENTEDGE) : (extended & ~WS_EX_CLIENTEDGE);
    SetWindowLongPtrW(window, GWL_EXSTYLE, extended);
    SetWindowPos(window, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

RECT boundsinparent(HWND window) {
    RECT bounds;
    GetWindowRect(window, &bounds);
    if (HWND parent = GetParent(window);
        parent != nullptr && (GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD))
        MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT *>(&bounds), 2);
    return bounds;
}

} // namespace win32
