// Edit fields and the log: their windows are Windows' own, watched here for
// the focus and their end and, for the log, kept from taking focus or input.
#include "platform/win32/accessibility.h"
#include "platform/win32/desktop.h"
#include "platform/win32/windowprocs.h"

#include <commctrl.h>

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

void watchedit(HWND edit, TControlHandle &watched) {
    SetWindowSubclass(edit, editproc, 0, reinterpret_cast<DWORD_PTR>(&watched));
}

LRESULT CALLBACK editproc(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                          DWORD_PTR watched) {
    auto *handle = reinterpret_cast<TControlHandle *>(watched);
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
        RemoveWindowSubclass(window, editproc, 0);
        if (handle != nullptr) handle->window = nullptr;
    }
    return DefSubclassProc(window, message, wparam, lparam);
}

void forgethandle(const TControlHandle &handle) {
    SetWindowLongPtrW(handle.window, GWLP_USERDATA, 0);
    // An edit field's or the log's watch: given no handle from now on.
    if (handle.as<EditPart>() != nullptr || handle.as<MemoPart>() != nullptr)
        SetWindowSubclass(handle.window, editproc, 0, 0);
}

} // namespace win32
