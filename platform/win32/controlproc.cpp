// The window procedure of our own class: paint, colour the fields inside,
// click, keep the focus, answer screen readers, close.
#include "platform/backend/entries.h"
#include "platform/win32/accessibility.h"
#include "platform/win32/desktop.h"
#include "platform/win32/windowprocs.h"
#include "platform/win32/wintext.h"

namespace win32 {

namespace {

// A left click on a panel or an image: the button went down inside, and
// came up inside.
LRESULT click(HWND window, TControlHandle &handle, UINT message, LPARAM lparam) {
    Clicks *clicks = handle.clicks();
    if (clicks == nullptr) return 0;
    if (message == WM_LBUTTONDOWN) {
        clicks->pressed = true;
        SetCapture(window);
        return 0;
    }
    const bool waspressed = clicks->pressed;
    clicks->pressed = false;
    ReleaseCapture();
    RECT area;
    GetClientRect(window, &area);
    const POINT at{static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))};
    if (waspressed && PtInRect(&area, at)) controlclicked(handle);
    return 0;
}

} // namespace

LRESULT CALLBACK controlproc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    TControlHandle *handle = handleofwindow(window);
    if (handle == nullptr) return DefWindowProcW(window, message, wparam, lparam);
    switch (message) {
    case WM_PAINT:
        paint(window, *handle);
        return 0;
    case WM_ERASEBKGND:
        return 1; // painted whole in WM_PAINT
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
        if (const LRESULT brush =
                childcolours(reinterpret_cast<HDC>(wparam), reinterpret_cast<HWND>(lparam)))
            return brush;
        break;
    case WM_COMMAND:
        if (HIWORD(wparam) == EN_CHANGE) {
            // Sent before the typed key returns: the change event runs at
            // once.
            const TControlHandle *field = handleofwindow(reinterpret_cast<HWND>(lparam));
            const EditPart *edit = field != nullptr ? field->as<EditPart>() : nullptr;
            if (edit != nullptr && !edit->setting)
                fieldtyped(*field, narrow(windowtext(field->window)));
            return 0;
        }
        break;
    case WM_GETOBJECT:
        if (const LRESULT described = describecontrol(window, wparam, lparam)) return described;
        break;
    case WM_SETCURSOR:
        if (handle->handcursor && LOWORD(lparam) == HTCLIENT) {
            SetCursor(LoadCursorW(nullptr, IDC_HAND));
            return TRUE;
        }
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
        return click(window, *handle, message, lparam);
    case WM_ACTIVATE:
        // Back to the window: the focus goes back where it was.
        if (const TApplication::Desktop *connected = TApplication::Desktop::current();
            connected != nullptr && LOWORD(wparam) != WA_INACTIVE)
            if (const HWND focus = connected->keyboard.wanted();
                focus != nullptr && IsChild(window, focus)) {
                SetFocus(focus);
                return 0;
            }
        break;
    case WM_CLOSE:
        // The desktop's close (Alt+F4, the taskbar): the window goes, and
        // the program with its main window.
        if (handle->as<FormPart>() != nullptr) {
            ShowWindow(window, SW_HIDE);
            PostQuitMessage(0);
            return 0;
        }
        break;
    case WM_NCDESTROY:
        handle->window = nullptr;
        break;
    default:
        break;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

} // namespace win32
