#include "platform/controls.h"

#include "platform/backend/backend.h"
#include "platform/win32/controlhandle.h"
#include "platform/win32/wintext.h"

#include <windows.h>

#include <algorithm>

// ---- the backend's own

void destroycontrol(TControlHandle *handle) {
    forgetcontrol(*handle);
    if (handle->window != nullptr) {
        SetWindowLongPtrW(handle->window, GWLP_USERDATA, 0);
        DestroyWindow(handle->window);
    }
    delete handle;
}

TRect shownplace(const TControlHandle &control) {
    if (control.window == nullptr || !IsWindowVisible(control.window)) return {};
    RECT area;
    GetWindowRect(control.window, &area);
    return rectof(area);
}

// ---- TControl

int TControl::Left() const {
    return boundsinparent(handle_->window).left / pixelscale();
}
int TControl::Top() const {
    return boundsinparent(handle_->window).top / pixelscale();
}
int TControl::Width() const {
    const RECT bounds = boundsinparent(handle_->window);
    return (bounds.right - bounds.left) / pixelscale();
}
int TControl::Height() const {
    const RECT bounds = boundsinparent(handle_->window);
    return (bounds.bottom - bounds.top) / pixelscale();
}

void TControl::SetBounds(int left, int top, int width, int height) {
    const int scale = pixelscale();
    SetWindowPos(handle_->window, nullptr, left * scale, top * scale, std::max(width, 0) * scale,
                 std::max(height, 0) * scale, SWP_NOZORDER | SWP_NOACTIVATE);
}

void TControl::SetVisible(bool visible) {
    visible_ = visible;
    ShowWindow(handle_->window, visible ? SW_SHOWNA : SW_HIDE);
}

bool TControl::Enabled() const {
    if (handle_->kind == controlkind::memo) return handle_->enabled;
    return IsWindowEnabled(handle_->window) != FALSE;
}
void TControl::SetEnabled(bool enabled) {
    // A disabled log would draw its text grey whatever its colours; it takes
    // no focus and no input anyway, so it stays enabled for Windows.
    if (handle_->kind == controlkind::memo)
        handle_->enabled = enabled;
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
    const HFONT font = CreateFontW(height * pixelscale(), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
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
    wantfocus(handle_->window);
}

bool TControl::Focused() const {
    return hasfocus(handle_->window);
}

// ---- TForm

TForm::TForm() : TControl(madehandle(controlkind::form, formwindow(), nullptr), nullptr) {
    SetColor(clBtnFace);
}

std::string TForm::Caption() const {
    return narrow(windowtext(handle().window));
}

void TForm::SetCaption(const std::string &caption) {
    SetWindowTextW(handle().window, widen(caption).c_str());
}

void TForm::Close() {
    SendMessageW(handle().window, WM_CLOSE, 0, 0);
}

void TForm::ShowCentred() {
    if (!centred_) {
        centred_ = true;
        RECT desktop;
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &desktop, 0);
        const RECT bounds = boundsinparent(handle().window);
        const int width = bounds.right - bounds.left, height = bounds.bottom - bounds.top;
        SetWindowPos(handle().window, nullptr,
                     desktop.left + (desktop.right - desktop.left - width) / 2,
                     desktop.top + (desktop.bottom - desktop.top - height) / 2, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    SetVisible(true);
    ShowWindow(handle().window, SW_SHOWNORMAL);
    SetForegroundWindow(handle().window);
}

// ---- TPanel

TPanel::TPanel(TControl &parent)
    : TControl(madehandle(controlkind::panel,
                          childwindow(controlclass, WS_CLIPCHILDREN, 0, parent.handle()),
                          &parent.handle())), &parent) {
    handle().clicked = [this] { dispatchevent(OnClick, this); };
    SetRaised(true);
    SetColor(clBtnFace);
}

std::string TPanel::Caption() const {
    return handle().caption;
}

void TPanel::SetCaption(const std::string &caption) {
    handle().caption = caption;
    SetWindowTextW(handle().window, widen(caption).c_str());
    InvalidateRect(handle().window, nullptr, TRUE);
}

void TPanel::SetRaised(bool raised) {
    handle().raised = raised;
    InvalidateRect(handle().window, nullptr, TRUE);
}

// ---- TLabel

TLabel::TLabel(TControl &parent)
    : TControl(madehandle(controlkind::label, childwindow(controlclass, 0, 0, parent.handle()),
                          &parent.handle())), &parent) {
    SetWindowPos(handle().window, HWND_BOTTOM, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TLabel::SetFocusControl(TControl &control) {
    control.handle().label = handle().window;
}

std::string TLabel::Caption() const {
    return handle().caption;
}

void TLabel::SetCaption(const std::string &caption) {
    handle().caption = caption;
    const std::wstring text = widen(caption);
    SetWindowTextW(handle().window, text.c_str());
    HDC dc = GetDC(handle().window);
    const HGDIOBJ previous = SelectObject(dc, handle().textfont());
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, previous);
    ReleaseDC(handle().window, dc);
    SetWidth((size.cx + pixelscale() - 1) / pixelscale());
    InvalidateRect(handle().window, nullptr, TRUE);
}

// ---- TEdit

TEdit::TEdit(TControl &parent)
    : TControl(madehandle(
          controlkind::edit,
          childwindow(L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, parent.handle()),
          &parent.handle())), &parent) {
    watchedit(handle().window);
    SendMessageW(handle().window, WM_SETFONT, reinterpret_cast<WPARAM>(handle().textfont()), FALSE);
    handle().changed = [this] {
        // The player's typing replaces whatever text the program set.
        if (!handle().settingtext) handle().settextshown = false;
        ++textchanges_;
        dispatchevent(OnChange, this);
    };
}

namespace {

// The field's text: the program's own while the window still shows it up to
// its first NUL, else what the window holds.
std::wstring edittext(const TControlHandle &edit) {
    std::wstring shown = windowtext(edit.window);
    if (edit.settextshown && shown == edit.settext.substr(0, edit.settext.find(L'\0')))
        return edit.settext;
    return shown;
}

} // namespace

std::string TEdit::Text() const {
    return narrow(edittext(handle()));
}

void TEdit::SetText(const std::string &text) {
    const std::wstring wide = widen(text);
    // As with typing, setting the text it already has is no change.
    if (wide == edittext(handle())) return;
    TControlHandle &edit = handle();
    edit.settext = wide;
    edit.settextshown = true;
    const bool outer = edit.settingtext;
    edit.settingtext = true;
    const std::wstring shown = wide.substr(0, wide.find(L'\0'));
    if (shown == windowtext(edit.window)) {
        // Only the part past a NUL changed: the window sees no change, the
        // game does.
        edit.changed();
    } else {
        SetWindowTextW(edit.window, shown.c_str());
        // The caret after the text, as the player would leave it typing it.
        const auto end = static_cast<WPARAM>(shown.size());
        SendMessageW(edit.window, EM_SETSEL, end, static_cast<LPARAM>(end));
    }
    edit.settingtext = outer;
}

bool TEdit::ReadOnly() const {
    return (GetWindowLongPtrW(handle().window, GWL_STYLE) & ES_READONLY) != 0;
}

void TEdit::SetReadOnly(bool readonly) {
    SendMessageW(handle().window, EM_SETREADONLY, readonly ? TRUE : FALSE, 0);
}

void TEdit::SetBorder(bool border) {
    setborder(handle().window, border);
}

// ---- TMemo and its lines

TMemo::TMemo(TControl &parent)
    : TControl(madehandle(controlkind::memo,
                          childwindow(L"EDIT", ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL,
                                      WS_EX_CLIENTEDGE, parent.handle()),
                          &parent.handle())), &parent) {
    watchedit(handle().window);
    SendMessageW(handle().window, WM_SETFONT, reinterpret_cast<WPARAM>(handle().textfont()), FALSE);
}

void TMemo::SetBorder(bool border) {
    setborder(handle().window, border);
}

void TStrings::Add(const std::string &line) {
    TControlHandle &memo = memo_.handle();
    // A line with line breaks in it is as many lines.
    const bool first = memo.lines.empty();
    std::string::size_type start = 0;
    for (std::string::size_type end; (end = line.find('\n', start)) != std::string::npos;
         start = end + 1)
        memo.lines.push_back(line.substr(start, end - start));
    memo.lines.push_back(line.substr(start));

    std::wstring added = widenlines(line);
    if (!first) added.insert(0, L"\r\n");
    const auto end = static_cast<WPARAM>(GetWindowTextLengthW(memo.window));
    SendMessageW(memo.window, EM_SETSEL, end, static_cast<LPARAM>(end));
    SendMessageW(memo.window, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(added.c_str()));
    // The newest line in sight.
    SendMessageW(memo.window, EM_SCROLLCARET, 0, 0);
}

int TStrings::Count() const {
    return static_cast<int>(memo_.handle().lines.size());
}

std::string TStrings::operator[](int index) const {
    const auto &lines = memo_.handle().lines;
    if (index < 0 || index >= static_cast<int>(lines.size())) return {};
    return lines[static_cast<std::size_t>(index)];
}

// ---- TImage

TImage::TImage(TControl &parent)
    : TControl(madehandle(controlkind::image, childwindow(controlclass, 0, 0, parent.handle()),
                          &parent.handle())), &parent) {
    handle().clicked = [this] { dispatchevent(OnClick, this); };
}

TImage::~TImage() {
    handle().canvas = nullptr;
    delete canvas_;
}

TCanvas &TImage::Canvas() {
    if (canvas_ == nullptr) {
        canvas_ = new TCanvas(Width(), Height());
        handle().canvas = canvas_;
    }
    return *canvas_;
}

void TImage::Refresh() {
    InvalidateRect(handle().window, nullptr, FALSE);
    UpdateWindow(handle().window);
}
