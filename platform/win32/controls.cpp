#include "platform/controls.h"

#include "platform/win32/controlhandle.h"
#include "platform/win32/wintext.h"

#include <commctrl.h>
#include <windows.h>

#include <algorithm>
#include <vector>

namespace {

const wchar_t *const controlclass = L"QuorvexControl";

HINSTANCE programinstance = nullptr;
std::vector<TControlHandle *> images;
std::vector<HWND> tabchain; // the main window's keyboard order
// The control that has the keyboard focus while the window is active, kept
// while it is not.
HWND wantedfocus = nullptr;

COLORREF colourref(TColor colour) {
    if (colour == clBtnFace) return GetSysColor(COLOR_BTNFACE);
    if (colour == clWindowText) return GetSysColor(COLOR_WINDOWTEXT);
    return colour; // 0xBBGGRR, as Windows keeps it
}

HWND childwindow(const wchar_t *windowclass, DWORD style, DWORD extended, TControlHandle &parent) {
    return CreateWindowExW(extended, windowclass, L"",
                           WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, 0, 0, 0, 0,
                           parent.window, nullptr, programinstance, nullptr);
}

TControlHandle *madehandle(controlkind kind, HWND window, TControlHandle *parent) {
    auto *handle = new TControlHandle(kind, window);
    handle->parent = parent;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(handle));
    return handle;
}

void drawcaption(HDC dc, TControlHandle &handle, RECT area, UINT format) {
    const std::wstring text = widen(handle.caption);
    const HGDIOBJ previous = SelectObject(dc, handle.textfont());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, handle.foregroundcolour());
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area, format | DT_NOPREFIX);
    SelectObject(dc, previous);
}

void paintimage(HDC dc, const TCanvas &canvas) {
    if (canvas.Width() == 0) return;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = canvas.Width();
    info.bmiHeader.biHeight = -canvas.Height(); // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    // The canvas's 0xFFRRGGBB words already are a 32-bit DIB: one blit.
    SetDIBitsToDevice(
        dc, 0, 0, static_cast<DWORD>(canvas.Width()), static_cast<DWORD>(canvas.Height()), 0, 0, 0,
        static_cast<UINT>(canvas.Height()), canvas.ScanLine(0), &info, DIB_RGB_COLORS);
}

void paint(HWND window, TControlHandle &handle) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    RECT area;
    GetClientRect(window, &area);
    if (handle.kind == controlkind::image) {
        if (handle.canvas != nullptr) paintimage(dc, *handle.canvas);
    } else {
        FillRect(dc, &area, handle.background());
        if (handle.kind == controlkind::panel) {
            if (handle.raised) DrawEdge(dc, &area, BDR_RAISEDINNER, BF_RECT);
            drawcaption(dc, handle, area, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        } else if (handle.kind == controlkind::label) {
            drawcaption(dc, handle, area, DT_LEFT | DT_TOP | DT_SINGLELINE);
        }
    }
    EndPaint(window, &ps);
}

// Colours of an edit field or the log, asked of their parent.
LRESULT childcolours(HDC dc, HWND child) {
    TControlHandle *handle = handleofwindow(child);
    if (handle == nullptr) return 0;
    SetTextColor(dc, handle->foregroundcolour());
    SetBkColor(dc, handle->backgroundcolour());
    return reinterpret_cast<LRESULT>(handle->background());
}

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
            // Sent before SetWindowText or the typed key returns: the change
            // event runs at once.
            TControlHandle *edit = handleofwindow(reinterpret_cast<HWND>(lparam));
            if (edit != nullptr && edit->changed) edit->changed();
            return 0;
        }
        break;
    case WM_SETCURSOR:
        if (handle->handcursor && LOWORD(lparam) == HTCLIENT) {
            SetCursor(LoadCursorW(nullptr, IDC_HAND));
            return TRUE;
        }
        break;
    case WM_LBUTTONDOWN:
        handle->pressed = true;
        SetCapture(window);
        return 0;
    case WM_LBUTTONUP: {
        const bool waspressed = handle->pressed;
        handle->pressed = false;
        ReleaseCapture();
        RECT area;
        GetClientRect(window, &area);
        const POINT at{static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))};
        if (waspressed && PtInRect(&area, at) && handle->clicked) handle->clicked();
        return 0;
    }
    case WM_ACTIVATE:
        if (LOWORD(wparam) != WA_INACTIVE && wantedfocus != nullptr &&
            IsChild(window, wantedfocus)) {
            SetFocus(wantedfocus);
            return 0;
        }
        break;
    case WM_CLOSE:
        // The desktop's close (Alt+F4, the taskbar): the window goes, and
        // the program with its main window.
        if (handle->kind == controlkind::form) {
            ShowWindow(window, SW_HIDE);
            PostQuitMessage(0);
            return 0;
        }
        break;
    default:
        break;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

// Edit fields and the log: their windows are Windows' own, watched here for
// their end and, for the log, kept from taking focus or input.
LRESULT CALLBACK editproc(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                          DWORD_PTR) {
    TControlHandle *handle = handleofwindow(window);
    if (handle != nullptr && handle->kind == controlkind::memo) {
        switch (message) {
        case WM_SETFOCUS:
            if (wparam != 0) SetFocus(reinterpret_cast<HWND>(wparam));
            return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_MOUSEWHEEL:
            return 0;
        case WM_MOUSEACTIVATE:
            return MA_NOACTIVATE;
        default:
            break;
        }
    }
    if (message == WM_SETFOCUS && handle != nullptr) wantedfocus = window;
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(window, editproc, 0);
        if (handle != nullptr) handle->window = nullptr;
    }
    return DefSubclassProc(window, message, wparam, lparam);
}

// The keyboard's order: a parent's controls by their tab order, each
// followed by the controls inside it.
void collecttaborder(HWND parent, std::vector<HWND> &chain) {
    std::vector<TControlHandle *> children;
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        TControlHandle *handle = handleofwindow(child);
        if (handle != nullptr && handle->taborder >= 0) children.push_back(handle);
    }
    std::stable_sort(
        children.begin(), children.end(),
        [](const TControlHandle *a, const TControlHandle *b) { return a->taborder < b->taborder; });
    for (TControlHandle *handle : children) {
        if (handle->kind == controlkind::edit) chain.push_back(handle->window);
        collecttaborder(handle->window, chain);
    }
}

void setborder(HWND window, bool border) {
    LONG_PTR extended = GetWindowLongPtrW(window, GWL_EXSTYLE);
    extended = border ? (extended | WS_EX_CLIENTEDGE) : (extended & ~WS_EX_CLIENTEDGE);
    SetWindowLongPtrW(window, GWL_EXSTYLE, extended);
    SetWindowPos(window, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

RECT boundsinparent(HWND window) {
    RECT bounds;
    GetWindowRect(window, &bounds);
    if (HWND parent = GetParent(window);
        parent != nullptr && (GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD))
        MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT *>(&bounds), 2);
    return bounds;
}

std::wstring windowtext(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

} // namespace

// ---- the handle

TControlHandle::TControlHandle(controlkind made, HWND shown) : kind(made), window(shown) {}

TControlHandle::~TControlHandle() {
    if (brush != nullptr) DeleteObject(brush);
    if (font != nullptr) DeleteObject(font);
}

COLORREF TControlHandle::backgroundcolour() const {
    if (hascolour) return colourref(colour);
    if (kind == controlkind::edit) return GetSysColor(COLOR_WINDOW);
    if (kind == controlkind::label && parent != nullptr) return parent->backgroundcolour();
    return GetSysColor(COLOR_BTNFACE);
}

COLORREF TControlHandle::foregroundcolour() const {
    return colourref(textcolour);
}

HBRUSH TControlHandle::background() {
    if (brush == nullptr) brush = CreateSolidBrush(backgroundcolour());
    return brush;
}

HFONT TControlHandle::textfont() const {
    return font != nullptr ? font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

TControlHandle *handleofwindow(HWND window) {
    if (window == nullptr) return nullptr;
    wchar_t name[32] = {};
    GetClassNameW(window, name, 32);
    if (lstrcmpiW(name, controlclass) != 0 && lstrcmpiW(name, L"Edit") != 0) return nullptr;
    return reinterpret_cast<TControlHandle *>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

const std::vector<TControlHandle *> &imagehandles() {
    return images;
}

void registercontrolclasses(HINSTANCE instance) {
    programinstance = instance;
    WNDCLASSEXW type{};
    type.cbSize = sizeof type;
    type.lpfnWndProc = controlproc;
    type.hInstance = instance;
    type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    type.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
    type.lpszClassName = controlclass;
    RegisterClassExW(&type);
}

bool taborderkey(const MSG &message) {
    if (message.message != WM_KEYDOWN || message.wParam != VK_TAB || tabchain.empty()) return false;
    const auto at = std::find(tabchain.begin(), tabchain.end(), message.hwnd);
    if (at == tabchain.end()) return false;
    const auto count = static_cast<std::ptrdiff_t>(tabchain.size());
    const std::ptrdiff_t step = GetKeyState(VK_SHIFT) < 0 ? count - 1 : 1;
    // The next control in the order that can take the focus: shown, with
    // its parents, and enabled.
    std::ptrdiff_t index = at - tabchain.begin();
    for (std::ptrdiff_t tried = 1; tried < count; ++tried) {
        index = (index + step) % count;
        const HWND next = tabchain[static_cast<std::size_t>(index)];
        if (IsWindowVisible(next) && IsWindowEnabled(next)) {
            SetFocus(next);
            // Reached by the keyboard, a field's whole text is selected, so
            // typing replaces it.
            SendMessageW(next, EM_SETSEL, 0, -1);
            break;
        }
    }
    return true;
}

// ---- TControl

TControl::TControl(TControlHandle *handle) : handle_(handle) {}

TControl::~TControl() {
    images.erase(std::remove(images.begin(), images.end(), handle_), images.end());
    tabchain.erase(std::remove(tabchain.begin(), tabchain.end(), handle_->window), tabchain.end());
    if (wantedfocus == handle_->window) wantedfocus = nullptr;
    if (handle_->window != nullptr) {
        SetWindowLongPtrW(handle_->window, GWLP_USERDATA, 0);
        DestroyWindow(handle_->window);
    }
    delete handle_;
}

int TControl::Left() const {
    return boundsinparent(handle_->window).left;
}
int TControl::Top() const {
    return boundsinparent(handle_->window).top;
}
int TControl::Width() const {
    const RECT bounds = boundsinparent(handle_->window);
    return bounds.right - bounds.left;
}
int TControl::Height() const {
    const RECT bounds = boundsinparent(handle_->window);
    return bounds.bottom - bounds.top;
}

void TControl::SetLeft(int left) {
    SetBounds(left, Top(), Width(), Height());
}
void TControl::SetTop(int top) {
    SetBounds(Left(), top, Width(), Height());
}
void TControl::SetWidth(int width) {
    SetBounds(Left(), Top(), width, Height());
}
void TControl::SetHeight(int height) {
    SetBounds(Left(), Top(), Width(), height);
}

void TControl::SetBounds(int left, int top, int width, int height) {
    SetWindowPos(handle_->window, nullptr, left, top, std::max(width, 0), std::max(height, 0),
                 SWP_NOZORDER | SWP_NOACTIVATE);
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
    const HFONT font = CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                   OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                   VARIABLE_PITCH | FF_SWISS, widen(name).c_str());
    if (handle_->font != nullptr) DeleteObject(handle_->font);
    handle_->font = font;
    handle_->textcolour = colour;
    SendMessageW(handle_->window, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    InvalidateRect(handle_->window, nullptr, TRUE);
}

void TControl::SetTabOrder(int order) {
    handle_->taborder = order;
}

void TControl::SetFocus() {
    wantedfocus = handle_->window;
    ::SetFocus(handle_->window);
}

bool TControl::Focused() const {
    const HWND focus = GetFocus();
    if (handleofwindow(focus) != nullptr) return focus == handle_->window;
    return wantedfocus == handle_->window;
}

// ---- TForm

TForm::TForm()
    : TControl(madehandle(controlkind::form,
                          CreateWindowExW(WS_EX_APPWINDOW, controlclass, L"",
                                          WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN,
                                          0, 0, 0, 0, nullptr, nullptr, programinstance, nullptr),
                          nullptr)) {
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
    RECT desktop;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &desktop, 0);
    SetBounds(desktop.left + (desktop.right - desktop.left - Width()) / 2,
              desktop.top + (desktop.bottom - desktop.top - Height()) / 2, Width(), Height());
    SetVisible(true);
    ShowWindow(handle().window, SW_SHOWNORMAL);
    SetForegroundWindow(handle().window);
}

void TForm::UpdateTabOrder() {
    tabchain.clear();
    collecttaborder(handle().window, tabchain);
}

void TForm::DoCreate() {
    dispatchevent(OnCreate, this);
}

// ---- TPanel

TPanel::TPanel(TControl &parent)
    : TControl(madehandle(controlkind::panel,
                          childwindow(controlclass, WS_CLIPCHILDREN, 0, handleof(parent)),
                          &handleof(parent))) {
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
    : TControl(madehandle(controlkind::label, childwindow(controlclass, 0, 0, handleof(parent)),
                          &handleof(parent))) {
    SetWindowPos(handle().window, HWND_BOTTOM, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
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
    SetWidth(size.cx);
    InvalidateRect(handle().window, nullptr, TRUE);
}

// ---- TEdit

TEdit::TEdit(TControl &parent)
    : TControl(madehandle(
          controlkind::edit,
          childwindow(L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, handleof(parent)),
          &handleof(parent))) {
    SetWindowSubclass(handle().window, editproc, 0, 0);
    SendMessageW(handle().window, WM_SETFONT, reinterpret_cast<WPARAM>(handle().textfont()), FALSE);
    handle().changed = [this] {
        ++textchanges_;
        dispatchevent(OnChange, this);
    };
}

std::string TEdit::Text() const {
    return narrow(windowtext(handle().window));
}

void TEdit::SetText(const std::string &text) {
    const std::wstring wide = widen(text);
    // As with typing, setting the text it already has is no change.
    if (wide == windowtext(handle().window)) return;
    SetWindowTextW(handle().window, wide.c_str());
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
                                      WS_EX_CLIENTEDGE, handleof(parent)),
                          &handleof(parent))) {
    SetWindowSubclass(handle().window, editproc, 0, 0);
    SendMessageW(handle().window, WM_SETFONT, reinterpret_cast<WPARAM>(handle().textfont()), FALSE);
}

void TMemo::SetColor(TColor colour) {
    TControl::SetColor(colour);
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
    : TControl(madehandle(controlkind::image, childwindow(controlclass, 0, 0, handleof(parent)),
                          &handleof(parent))) {
    handle().clicked = [this] { dispatchevent(OnClick, this); };
    images.push_back(&handle());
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
