// The Win32 backend (Windows, cross-built with MinGW-w64): each control a
// window of the plain Win32 API, showing what the shared controls keep
// (platform/backend/backend.h). Its differences are in docs/windows.md.
#include "platform/controls.h"

#include "platform/backend/backend.h"
#include "platform/win32/controlhandle.h"
#include "platform/win32/controlwindows.h"
#include "platform/win32/desktop.h"
#include "platform/win32/windowprocs.h"
#include "platform/win32/wintext.h"

#include <windows.h>

#include <algorithm>

using namespace win32;

namespace {

// Windows' event for a live region's new text (EVENT_OBJECT_LIVEREGIONCHANGED,
// which older headers lack).
constexpr DWORD liveregionchanged = 0x8019;

} // namespace

// ---- making and ending

TControlHandle *makecontrol(controlkind kind, TControlHandle *parent) {
    switch (kind) {
    case controlkind::window:
        return madehandle(formwindow(), nullptr, FormPart{});
    case controlkind::panel:
        return madehandle(childwindow(controlclass, WS_CLIPCHILDREN, 0, *parent), parent,
                          PanelPart{});
    case controlkind::label: {
        TControlHandle *label =
            madehandle(childwindow(controlclass, 0, 0, *parent), parent, LabelPart{});
        // Labels lie beneath the other controls.
        SetWindowPos(label->window, HWND_BOTTOM, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        return label;
    }
    case controlkind::edit:
    case controlkind::memo: {
        const bool field = kind == controlkind::edit;
        const DWORD style =
            field ? WS_TABSTOP | ES_AUTOHSCROLL : ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL;
        TControlHandle *edit =
            madehandle(childwindow(L"EDIT", style, WS_EX_CLIENTEDGE, *parent), parent,
                       field ? ControlPart{EditPart{}} : ControlPart{MemoPart{}});
        watchedit(edit->window);
        SendMessageW(edit->window, WM_SETFONT, reinterpret_cast<WPARAM>(edit->textfont()), FALSE);
        return edit;
    }
    case controlkind::image:
        return madehandle(childwindow(controlclass, 0, 0, *parent), parent, ImagePart{});
    }
    return nullptr;
}

void destroycontrol(TControlHandle *control) {
    if (control->window != nullptr) {
        if (TApplication::Desktop *connected = TApplication::Desktop::current())
            connected->keyboard.forget(control->window);
        forgethandle(*control);
        DestroyWindow(control->window);
    }
    delete control;
}

// ---- what the controls keep, shown

// Each of the four is scaled on its own, so an edge may stand a screen
// pixel off the sum of two (pixelscale.h).
void placecontrol(TControlHandle &control, int left, int top, int width, int height) {
    SetWindowPos(control.window, nullptr, screenpixels(left), screenpixels(top),
                 screenpixels(width), screenpixels(height), SWP_NOZORDER | SWP_NOACTIVATE);
}

void showcontrol(TControlHandle &control, bool visible) {
    if (visible && control.as<FormPart>() != nullptr) {
        ShowWindow(control.window, SW_SHOWNORMAL);
        SetForegroundWindow(control.window);
    } else
        ShowWindow(control.window, visible ? SW_SHOWNA : SW_HIDE);
}

// A disabled log would draw its text grey whatever its colours; it takes
// no focus and no input anyway, so it stays enabled for Windows.
void enablecontrol(TControlHandle &control, bool enabled) {
    if (control.as<MemoPart>() == nullptr) EnableWindow(control.window, enabled ? TRUE : FALSE);
}

void showcursor(TControlHandle &control, TCursor cursor) {
    control.handcursor = cursor == crHandPoint;
}

void showcolour(TControlHandle &control, TColor colour) {
    control.hascolour = true;
    control.colour = colour;
    if (control.brush != nullptr) DeleteObject(control.brush);
    control.brush = nullptr;
    InvalidateRect(control.window, nullptr, TRUE);
}

void showfont(TControlHandle &control, const std::string &name, int height, TColor colour) {
    // A missing face falls back to a sans face of the desktop's choosing.
    const HFONT font = CreateFontW(screenpixels(height), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                   DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                   DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, widen(name).c_str());
    if (control.font != nullptr) DeleteObject(control.font);
    control.font = font;
    control.textcolour = colour;
    SendMessageW(control.window, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    // Controls inside without a font of their own take this one.
    EnumChildWindows(
        control.window,
        [](HWND child, LPARAM) -> BOOL {
            if (const TControlHandle *inner = handleofwindow(child); inner != nullptr) {
                SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(inner->textfont()), TRUE);
                InvalidateRect(child, nullptr, TRUE);
            }
            return TRUE;
        },
        0);
    InvalidateRect(control.window, nullptr, TRUE);
}

void namecontrol(TControlHandle &control, const std::string &name) {
    control.accessiblename = name;
}

// A change is told to whoever listens for Windows' accessibility events.
void describecontrol(TControlHandle &control, const std::string &description) {
    control.accessibledescription = description;
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, control.window, OBJID_CLIENT, CHILDID_SELF);
}

void showborder(TControlHandle &control, bool border) {
    if (PanelPart *panel = control.as<PanelPart>()) {
        panel->raised = border;
        InvalidateRect(control.window, nullptr, TRUE);
    } else
        setborder(control.window, border);
}

// The window keeps its text, and paints it from there (painting.cpp).
int showcaption(TControlHandle &control, const std::string &shown) {
    const std::wstring text = widen(shown);
    SetWindowTextW(control.window, text.c_str());
    InvalidateRect(control.window, nullptr, TRUE);
    // Only a label takes its text's width.
    if (control.as<LabelPart>() == nullptr) return 0;
    HDC dc = GetDC(control.window);
    const HGDIOBJ previous = SelectObject(dc, control.textfont());
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, previous);
    ReleaseDC(control.window, dc);
    return gamepixelscovering(size.cx, desktopdpi());
}

void labelfield(TControlHandle &label, TControlHandle &field) {
    field.label = label.window;
}

// A window's text ends at its first NUL: it shows that much, and the
// layer keeps the whole. Its change notice while this runs is the
// program's own, not the player's. The window is not asked what it shows:
// under Wine each question is a round trip to the window server.
void showtext(TControlHandle &field, const std::string &text) {
    EditPart &edit = *field.as<EditPart>();
    const std::wstring wide = widen(text);
    const std::wstring shown = wide.substr(0, wide.find(L'\0'));
    edit.setting = true;
    SetWindowTextW(field.window, shown.c_str());
    // The caret after the text, as the player would leave it typing it.
    const auto end = static_cast<WPARAM>(shown.size());
    SendMessageW(field.window, EM_SETSEL, end, static_cast<LPARAM>(end));
    edit.setting = false;
}

// Windows restyles the window even when nothing changes, and under Wine
// each restyling asks the window server: the layer asks only for a change.
void showreadonly(TControlHandle &field, bool readonly) {
    SendMessageW(field.window, EM_SETREADONLY, readonly ? TRUE : FALSE, 0);
}

void selecttext(TControlHandle &field) {
    SendMessageW(field.window, EM_SETSEL, 0, -1);
}

void showline(TControlHandle &memo, const std::string &line, bool first) {
    std::wstring added = widen(line);
    if (!first) added.insert(0, L"\r\n");
    const auto end = static_cast<WPARAM>(GetWindowTextLengthW(memo.window));
    SendMessageW(memo.window, EM_SETSEL, end, static_cast<LPARAM>(end));
    SendMessageW(memo.window, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(added.c_str()));
    // The newest line in sight.
    SendMessageW(memo.window, EM_SCROLLCARET, 0, 0);
    // A screen reader reads out the new line, as of a live region.
    NotifyWinEvent(liveregionchanged, memo.window, OBJID_CLIENT, CHILDID_SELF);
}

void showcanvas(TControlHandle &image, const TCanvas &canvas) {
    image.as<ImagePart>()->canvas = &canvas;
}

// A view that is hidden, or inside a hidden window, puts nothing on the
// screen: it is painted whole from the canvas when it shows again. The test
// costs nothing, where invalidating and updating ask the window system each
// time.
void repaint(TControlHandle &image) {
    if (!IsWindowVisible(image.window)) return;
    InvalidateRect(image.window, nullptr, FALSE);
    UpdateWindow(image.window);
}

void focuscontrol(TControlHandle &control) {
    desktop().keyboard.want(control.window);
}

bool hasfocus(const TControlHandle &control) {
    return focuswindow() == control.window;
}

// ---- windows

// In screen pixels, so the window stands where the rule says at any density.
TPoint centrewindow(TControlHandle &window, int width, int height) {
    RECT desktop;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &desktop, 0);
    const TRect at = centredon(rectof(desktop), screenpixels(width), screenpixels(height));
    SetWindowPos(window.window, nullptr, at.Left, at.Top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return {gamepixels(at.Left), gamepixels(at.Top)};
}

void closewindow(TControlHandle &window) {
    SendMessageW(window.window, WM_CLOSE, 0, 0);
}

TRect shownplace(const TControlHandle &control) {
    if (control.window == nullptr || !IsWindowVisible(control.window)) return {};
    RECT area;
    GetWindowRect(control.window, &area);
    return rectof(area);
}
