#include "platform/backend/backend.h"
#include "platform/win32/controlhandle.h"
#include "platform/win32/wintext.h"

#include <windows.h>

namespace {

HHOOK placinghook = nullptr;

// Moves the box beside the picture as it is first shown.
LRESULT CALLBACK placingproc(int code, WPARAM window, LPARAM detail) {
    if (code == HCBT_ACTIVATE) {
        const auto box = reinterpret_cast<HWND>(window);
        RECT area;
        GetWindowRect(box, &area);
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        GetMonitorInfoW(MonitorFromWindow(box, MONITOR_DEFAULTTOPRIMARY), &monitor);
        const TRect placed = placebox(rectof(area), shownpicture(), rectof(monitor.rcWork));
        SetWindowPos(box, nullptr, placed.Left, placed.Top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        UnhookWindowsHookEx(placinghook);
        placinghook = nullptr;
        return 0;
    }
    return CallNextHookEx(placinghook, code, window, detail);
}

class ModalBoxes : public MessageSink {
  public:
    void show(messagekind kind, const std::string &caption, const std::string &text) override {
        const std::wstring body = widenlines(text);
        const UINT style = MB_OK | MB_APPLMODAL | (kind == messagekind::error ? MB_ICONERROR : 0);
        placinghook = SetWindowsHookExW(WH_CBT, placingproc, nullptr, GetCurrentThreadId());
        MessageBoxW(GetActiveWindow(), body.c_str(), widen(caption).c_str(), style);
        if (placinghook != nullptr) UnhookWindowsHookEx(placinghook);
        placinghook = nullptr;
    }
};

} // namespace

MessageSink &modalboxes() {
    static ModalBoxes boxes;
    return boxes;
}
