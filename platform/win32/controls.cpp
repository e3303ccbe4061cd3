// The Win32 backend (Windows, cross-built with MinGW-w64): each control a
// window of the plain Win32 API, shown from what the shared layer keeps
// (platform/backend/backend.h). Its differences are in docs/windows.md.
#include "platform/controls.h"

#include "platform/backend/backend.h"
#include "platform/backend/returnkey.h"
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

// ---- the backend's own

void destroycontrol(TControlHandle *handle) {
    if (handle->window != nullptr) {
        if (TApplication::Desktop *connected = TApplication::Desktop::current())
            connected->keyboard.forget(handle->window);
        forgethandle(*handle);
        DestroyWindow(handle->window);
    }
    delete handle;
}

// The window keeps its text, and paints it from there (painting.cpp).
void showcaption(TControlHandle &control, const std::string &shown) {
    SetWindowTextW(control.window, widen(shown).c_str());
    InvalidateRect(control.window, nullptr, TRUE);
}

int captionwidth(const TControlHandle &label) {
    const std::wstring text = windowtext(label.window);
    HDC dc = GetDC(label.window);
    const HGDIOBJ previous = SelectObject(dc, label.textfont());
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, previous);
    ReleaseDC(label.window, dc);
    return gamepixelscovering(size.cx, desktopdpi());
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

// A change is told to whoever listens for Windows' accessibility events.
void describecontrol(TControlHandle &control, const std::string &description) {
    control.accessibledescription = description;
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, control.window, OBJID_CLIENT, CHILDID_SELF);
}

void selecttext(TControlHandle &field) {
    SendMessageW(field.window, EM_SETSEL, 0, -1);
}

// In screen pixels, so the window stands where the rule says at any density.
void centrewindow(TControlHandle &window) {
    RECT desktop;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &desktop, 0);
    const RECT bounds = boundsinparent(window.window);
    const TRect at =
        centredon(rectof(desktop), bounds.right - bounds.left, bounds.bottom - bounds.top);
    SetWindowPos(window.window, nullptr, at.Left, at.Top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void raisewindow(TControlHandle &window) {
    ShowWindow(window.window, SW_SHOWNORMAL);
    SetForegroundWindow(window.window);
}

TRect shownplace(const TControlHandle &control) {
    if (control.window == nullptr || !IsWindowVisible(control.window)) return {};
    RECT area;
    GetWindowRect(control.window, &area);
    return rectof(area);
}

// ---- TControl

// Each of the four is scaled on its own, so each reads back as the game set
// it; an edge may stand a screen pixel off the sum of two (pixelscale.h).
int TControl::Left() const {
    return gamepixels(boundsinparent(handle_->window).left);
}
int TControl::Top() const {
    return gamepixels(boundsinparent(handle_->window).top);
}
int TControl::Width() const {
    const RECT bounds = boundsinparent(handle_->window);
    return gamepixels(bounds.right - bounds.left);
}
int TControl::Height() const {
    const RECT bounds = boundsinparent(handle_->window);
    return gamepixels(bounds.bottom - bounds.top);
}

void TControl::SetBounds(int left, int top, int width, int height) {
    SetWindowPos(handle_->window, nullptr, screenpixels(left), screenpixels(top),
                 screenpixels(std::max(width, 0)), screenpixels(std::max(height, 0)),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void TControl::SetVisible(bool visible) {
    visible_ = visible;
    ShowWindow(handle_->window, visible ? SW_SHOWNA : SW_HIDE);
}

bool TControl::Enabled() const {
    if (const MemoPart *memo = handle_->as<MemoPart>()) return memo->enabled;
    return IsWindowEnabled(handle_->window) != FALSE;
}
void TControl::SetEnabled(bool enabled) {
    // A disabled log would draw its text grey whatever its colours; it takes
    // no focus and no input anyway, so it stays enabled for Windows.
    if (MemoPart *memo = handle_->as<MemoPart>())
        memo->enabled = enabled;
    else
        EnableWindow(handle_->window, enabled ? TRUE : FALSE);
}

void TControl::SetCursor(TCursor cursor) {
    cursor_ = cursor;
    handle_->handcursor = cursor == crHandPoint;
}

void TControl::SetColor(TColor colour) {
    colour_ = colour;
    handle_->hascolour = true;
    handle_->colour = colour;
    if (handle_->brush != nullptr) DeleteObject(handle_->brush);
    handle_->brush = nullptr;
    InvalidateRect(handle_->window, nullptr, TRUE);
}

void TControl::SetFont(const std::string &name, int height, TColor colour) {
    // A missing face falls back to a sans face of the desktop's choosing.
    const HFONT font = CreateFontW(screenpixels(height), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                   DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                   DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, widen(name).c_str());
    if (handle_->font != nullptr) DeleteObject(handle_->font);
    handle_->font = font;
    handle_->textcolour = colour;
    SendMessageW(handle_->window, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    // Controls inside without a font of their own take this one.
    EnumChildWindows(
        handle_->window,
        [](HWND child, LPARAM) -> BOOL {
            if (const TControlHandle *inner = handleofwindow(child); inner != nullptr) {
                SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(inner->textfont()), TRUE);
                InvalidateRect(child, nullptr, TRUE);
            }
            return TRUE;
        },
        0);
    InvalidateRect(handle_->window, nullptr, TRUE);
}

void TControl::SetAccessibleName(const std::string &name) {
    handle_->accessiblename = name;
}

void TControl::SetFocus() {
    desktop().keyboard.want(handle_->window);
}

bool TControl::Focused() const {
    return focuswindow() == handle_->window;
}

// ---- TForm

TForm::TForm() : TControl(madehandle(formwindow(), nullptr, FormPart{}), nullptr) {
    SetColor(clBtnFace);
}

void TForm::Close() {
    SendMessageW(handle().window, WM_CLOSE, 0, 0);
}

// ---- TPanel

TPanel::TPanel(TControl &parent)
    : TControl(madehandle(childwindow(controlclass, WS_CLIPCHILDREN, 0, parent.handle()),
                          &parent.handle(), PanelPart{}),
               &parent) {
    handle().clicks()->clicked = [this] { dispatchevent(OnClick, this); };
    SetRaised(true);
    SetColor(clBtnFace);
}

void TPanel::SetRaised(bool raised) {
    handle().as<PanelPart>()->raised = raised;
    InvalidateRect(handle().window, nullptr, TRUE);
}

// ---- TLabel

TLabel::TLabel(TControl &parent)
    : TControl(madehandle(childwindow(controlclass, 0, 0, parent.handle()), &parent.handle(),
                          LabelPart{}),
               &parent) {
    SetWindowPos(handle().window, HWND_BOTTOM, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TLabel::SetFocusControl(TControl &control) {
    control.handle().label = handle().window;
}

// ---- TEdit

TEdit::TEdit(TControl &parent)
    : TControl(madehandle(childwindow(L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE,
                                      parent.handle()),
                          &parent.handle(), EditPart{}),
               &parent) {
    watchedit(handle().window);
    SendMessageW(handle().window, WM_SETFONT, reinterpret_cast<WPARAM>(handle().textfont()), FALSE);
    handle().as<EditPart>()->changed = [this] {
        handle().as<EditPart>()->programtext.windowchanged();
        ++textchanges_;
        dispatchevent(OnChange, this);
    };
    handle().as<EditPart>()->returned = [this] { return pressreturn(*this); };
}

std::string TEdit::Text() const {
    return narrow(handle().as<EditPart>()->programtext.text(handle().window));
}

void TEdit::SetText(const std::string &text) {
    const std::wstring wide = widen(text);
    EditPart &edit = *handle().as<EditPart>();
    // As with typing, setting the text it already has is no change.
    if (wide == edit.programtext.text(handle().window)) return;
    edit.programtext.set(handle().window, wide, edit.changed);
}

bool TEdit::ReadOnly() const {
    return (GetWindowLongPtrW(handle().window, GWL_STYLE) & ES_READONLY) != 0;
}

void TEdit::SetReadOnly(bool readonly) {
    // Windows restyles the window even when nothing changes, and under Wine
    // each restyling asks the window server: a field locked or unlocked
    // twice over, as a command does, costs that only once.
    if (ReadOnly() == readonly) return;
    SendMessageW(handle().window, EM_SETREADONLY, readonly ? TRUE : FALSE, 0);
}

void TEdit::SetBorder(bool border) {
    setborder(handle().window, border);
}

// ---- TMemo and its lines

TMemo::TMemo(TControl &parent)
    : TControl(madehandle(childwindow(L"EDIT", ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL,
                                      WS_EX_CLIENTEDGE, parent.handle()),
                          &parent.handle(), MemoPart{}),
               &parent) {
    watchedit(handle().window);
    SendMessageW(handle().window, WM_SETFONT, reinterpret_cast<WPARAM>(handle().textfont()), FALSE);
}

void TMemo::SetBorder(bool border) {
    setborder(handle().window, border);
}

// ---- TImage

TImage::TImage(TControl &parent)
    : TControl(madehandle(childwindow(controlclass, 0, 0, parent.handle()), &parent.handle(),
                          ImagePart{}),
               &parent) {
    handle().clicks()->clicked = [this] { dispatchevent(OnClick, this); };
}

void TImage::Refresh() {
    // A view that is hidden, or inside a hidden window, puts nothing on the
    // screen: it is painted whole from the canvas when it shows again. The
    // test costs nothing, where invalidating and updating ask the window
    // system each time.
    if (!IsWindowVisible(handle().window)) return;
    InvalidateRect(handle().window, nullptr, FALSE);
    UpdateWindow(handle().window);
}
