// Edit fields and the log: their windows are Windows' own, watched here for
// the focus and their end and, for the log, kept from taking focus or input.
#include "platform/backend/entries.h"
#include "platform/win32/accessibility.h"
#include "platform/win32/desktop.h"
#include "platform/win32/windowprocs.h"

namespace win32 {

namespace {

// Keeps the log from the focus and from input: true, with the log's answer,
// for a message that would give it either.
bool keptfromlog(UINT message, WPARAM wparam, LRESULT &answer) {
    switch (message) {
    case WM_SETFOCUS:
        if (wparam != 0) SetFocus(reinterpret_cast<HWND>(wparam));
        answer = 0;
        return true;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_MOUSEWHEEL:
        answer = 0;
        return true;
    case WM_MOUSEACTIVATE:
        answer = MA_NOACTIVATE;
        return true;
    default:
        return false;
    }
}

} // namespace

// The watch is the window's own procedure in place of its class's, which it
// hands every message on to; the control's handle is the one the window
// keeps (handleofwindow). Not the common controls' subclassing: that looks
// its data up in a window property on every message, under Wine a round
// trip to the window server each time, a few dozen for one command typed.
void watchedit(HWND edit) {
    SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(editproc));
}

LRESULT CALLBACK editproc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    auto *handle = reinterpret_cast<TControlHandle *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    LRESULT answer = 0;
    if (handle != nullptr && handle->as<MemoPart>() != nullptr &&
        keptfromlog(message, wparam, answer))
        return answer;
    if (message == WM_SETFOCUS && handle != nullptr)
        if (TApplication::Desktop *connected = TApplication::Desktop::current())
            connected->keyboard.focused(window);
    // Return in a field clicks the window's default panel, and is spent.
    if (message == WM_KEYDOWN && wparam == VK_RETURN && handle != nullptr)
        if (handle->as<EditPart>() != nullptr && pressreturn(*handle)) return 0;
    if (message == WM_GETOBJECT && handle != nullptr)
        if (const LRESULT described = describecontrol(window, wparam, lparam)) return described;
    if (message == WM_NCDESTROY && handle != nullptr) handle->window = nullptr;
    const auto classproc = reinterpret_cast<WNDPROC>(GetClassLongPtrW(window, GCLP_WNDPROC));
    return CallWindowProcW(classproc, window, message, wparam, lparam);
}

void forgethandle(const TControlHandle &handle) {
    // An edit field's or the log's watch too: it knows no handle from now on.
    SetWindowLongPtrW(handle.window, GWLP_USERDATA, 0);
}

} // namespace win32
