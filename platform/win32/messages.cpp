/*
 * Shows a message in a modal Windows box, using a hook that lasts for one box. ModalBoxes::show
 * sets the hook on its own thread and blocks in MessageBoxW; the box's activation runs placing
 * inside that call, which moves the box, may start the timer that closes it, and removes the hook.
 * Both share the hook handle kept in the desktop's ModalBoxes.
 */
#include "platform/messages.h"
#include "platform/backend/backend.h"
#include "platform/win32/controlwindows.h"
#include "platform/win32/desktop.h"
#include "platform/win32/wintext.h"

namespace {

// Closes a box whose pause is over as its OK button does.
void CALLBACK closebox(HWND box, UINT, UINT_PTR timer, DWORD) {
    // A Windows timer repeats until killed; another tick could post a second OK.
    KillTimer(box, timer);
    PostMessageW(box, WM_COMMAND, IDOK, 0);
}

} // namespace

namespace win32 {

// Moves the box beside the picture as it is first shown.
LRESULT CALLBACK ModalBoxes::placing(int code, WPARAM window, LPARAM detail) {
    if (code != HCBT_ACTIVATE) return CallNextHookEx(nullptr, code, window, detail);
    const auto box = reinterpret_cast<HWND>(window);
    RECT area;
    GetWindowRect(box, &area);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(box, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const TRect placed = placebox(rectof(area), shownpicture(), rectof(monitor.rcWork));
    SetWindowPos(box, nullptr, placed.Left, placed.Top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (boxpause() > 0) SetTimer(box, 1, static_cast<UINT>(boxpause()), closebox);
    ModalBoxes &boxes = desktop().boxes;
    UnhookWindowsHookEx(boxes.placinghook_);
    boxes.placinghook_ = nullptr;
    return 0;
}

void ModalBoxes::show(messagekind kind, const std::string &caption, const std::string &text) {
    const std::wstring body = widenlines(text);
    const UINT style = MB_OK | MB_APPLMODAL | (kind == messagekind::error ? MB_ICONERROR : 0);
    placinghook_ = SetWindowsHookExW(WH_CBT, placing, nullptr, GetCurrentThreadId());
    MessageBoxW(GetActiveWindow(), body.c_str(), widen(caption).c_str(), style);
    // Still set if no box was activated, as when MessageBoxW fails; left installed, it would move
    // the next window activated.
    if (placinghook_ != nullptr) UnhookWindowsHookEx(placinghook_);
    placinghook_ = nullptr;
}

} // namespace win32

MessageSink &modalboxes() {
    return win32::desktop().boxes;
}
