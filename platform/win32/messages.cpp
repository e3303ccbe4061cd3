#include "platform/modalboxes.h"

#include "platform/boxrule.h"
#include "platform/quitkey.h"
#include "platform/win32/controlhandle.h"
#include "platform/win32/wintext.h"

#include <windows.h>

namespace {

TRect rectof(const RECT &area) {
    return {area.left, area.top, area.right, area.bottom};
}

// The largest picture the program shows, on the desktop; a null rectangle
// when it shows none.
TRect shownpicture() {
    TRect largest;
    for (const TControlHandle *image : imagehandles()) {
        if (image->window == nullptr || !IsWindowVisible(image->window)) continue;
        RECT area;
        GetWindowRect(image->window, &area);
        const TRect shown = rectof(area);
        if (largest.IsNull() || shown.Width() * shown.Height() > largest.Width() * largest.Height())
            largest = shown;
    }
    return largest;
}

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
        const TRect placed = placeboxrect(rectof(area), shownpicture(), rectof(monitor.rcWork));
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
        if (leaving()) return;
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
