// Edit fields and the log: their windows are Windows' own, watched here for
// the focus and their end and, for the log, kept from taking focus or input.
#include "platform/win32/accessibility.h"
#include "platform/win32/desktop.h"
#include "platform/win32/windowprocs.h"

#include <unordered_map>

namespace win32 {

namespace {

// A watched window: the procedure it answered with before, and the
// control's handle (none once the control has let go of it). Kept here, not
// with the common controls' subclassing, which looks its data up in a
// window property on every message: under Wine, a round trip to the window
// server each time, a few dozen for one command typed.
struct Watch {
    WNDPROC previous = nullptr;
    TControlHandle *handle = nullptr;
};

std::unordered_map<HWND, Watch> &watches() {
    static std::unordered_map<HWND, Watch> watched;
    return watched;
}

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

void watchedit(HWND edit, TControlHandle &watched) {
    const auto previous = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(editproc)));
    watches()[edit] = {previous, &watched};
}

LRESULT CALLBACK editproc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    const auto found = watches().find(window);
    if (found == watches().end()) return DefWindowProcW(window, message, wparam, lparam);
    // A copy: the messages handled below may watch other windows meanwhile.
    const Watch watch = found->second;
    TControlHandle *handle = watch.handle;
    LRESULT answer = 0;
    if (handle != nullptr && handle->as<MemoPart>() != nullptr &&
        keptfromlog(message, wparam, answer))
        return answer;
    if (message == WM_SETFOCUS && handle != nullptr)
        if (TApplication::Desktop *connected = TApplication::Desktop::current())
            connected->keyboard.focused(window);
    if (message == WM_GETOBJECT && handle != nullptr)
        if (const LRESULT described = describecontrol(window, wparam, lparam)) return described;
    if (message == WM_NCDESTROY) {
        watches().erase(window);
        if (handle != nullptr) handle->window = nullptr;
    }
    return CallWindowProcW(watch.previous, window, message, wparam, lparam);
}

void forgethandle(const TControlHandle &handle) {
    SetWindowLongPtrW(handle.window, GWLP_USERDATA, 0);
    // An edit field's or the log's watch: given no handle from now on.
    if (const auto found = watches().find(handle.window); found != watches().end())
        found->second.handle = nullptr;
}

} // namespace win32
