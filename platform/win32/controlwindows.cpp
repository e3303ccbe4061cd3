// The windows behind the controls: their class, how they paint, click,
// colour their fields and pass the keyboard along the tab order.
#include "platform/win32/controlhandle.h"

#include "platform/backend/backend.h"
#include "platform/backend/testhooks.h"
#include "platform/canvas.h"
#include "platform/win32/wintext.h"

#include <commctrl.h>
#include <windows.h>

#include <algorithm>
#include <vector>

namespace {

HINSTANCE programinstance = nullptr;
int scale = 1;              // screen pixels a game pixel (pixelscale)
std::vector<HWND> tabchain; // the main window's keyboard order
// The control that has the keyboard focus while the window is active, kept
// while it is not.
HWND wantedfocus = nullptr;

COLORREF colourref(TColor colour) {
    if (colour == clBtnFace) return GetSysColor(COLOR_BTNFACE);
    if (colour == clWindowText) return GetSysColor(COLOR_WINDOWTEXT);
    return colour; // 0xBBGGRR, as Windows keeps it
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
    // The canvas's 0xFFRRGGBB words already are a 32-bit DIB: one blit,
    // each game pixel a square of whole screen pixels (nearest neighbour).
    const int scale = pixelscale();
    SetStretchBltMode(dc, COLORONCOLOR);
    StretchDIBits(dc, 0, 0, canvas.Width() * scale, canvas.Height() * scale, 0, 0, canvas.Width(),
                  canvas.Height(), canvas.ScanLine(0), &info, DIB_RGB_COLORS, SRCCOPY);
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
    case WM_GETOBJECT:
        if (const LRESULT described = describeforscreenreader(window, wparam, lparam))
            return described;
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
    if (message == WM_GETOBJECT && handle != nullptr)
        if (const LRESULT described = describeforscreenreader(window, wparam, lparam))
            return described;
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(window, editproc, 0);
        if (handle != nullptr) handle->window = nullptr;
    }
    return DefSubclassProc(window, message, wparam, lparam);
}

} // namespace

HWND childwindow(const wchar_t *windowclass, DWORD style, DWORD extended,
                 const TControlHandle &parent) {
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
    if (font != nullptr) return font;
    // A control without a font of its own shows its parent's, as it would
    // inherit it.
    if (parent != nullptr) return parent->textfont();
    return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

int pixelscale() {
    return scale;
}

void setpixelscale(int screenpixels) {
    scale = screenpixels;
}

TControlHandle *handleofwindow(HWND window) {
    if (window == nullptr) return nullptr;
    wchar_t name[32] = {};
    GetClassNameW(window, name, 32);
    if (lstrcmpiW(name, controlclass) != 0 && lstrcmpiW(name, L"Edit") != 0) return nullptr;
    return reinterpret_cast<TControlHandle *>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

void registercontrolclasses(HINSTANCE instance) {
    programinstance = instance;
    // The program is aware of the desktop's density (its manifest says so)
    // and scales by whole pixels only, so the picture stays crisp.
    HDC screen = GetDC(nullptr);
    scale = std::max(1, GetDeviceCaps(screen, LOGPIXELSY) / 96);
    ReleaseDC(nullptr, screen);
    WNDCLASSEXW type{};
    type.cbSize = sizeof type;
    type.lpfnWndProc = controlproc;
    type.hInstance = instance;
    type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // The game's icon (resource 1 of the program), at the sizes the desktop
    // draws in the taskbar and in the title bar.
    const auto icon = [instance](int width, int height) {
        return static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                             GetSystemMetrics(width), GetSystemMetrics(height),
                                             LR_DEFAULTCOLOR));
    };
    type.hIcon = icon(SM_CXICON, SM_CYICON);
    type.hIconSm = icon(SM_CXSMICON, SM_CYSMICON);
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

void handlemessage(const MSG &message) {
    if (taborderkey(message)) return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

void forgetcontrol(const TControlHandle &handle) {
    tabchain.erase(std::remove(tabchain.begin(), tabchain.end(), handle.window), tabchain.end());
    if (wantedfocus == handle.window) wantedfocus = nullptr;
}

void chaintaborder(TControlHandle &, const std::vector<TControlHandle *> &fields) {
    tabchain.clear();
    for (const TControlHandle *field : fields)
        tabchain.push_back(field->window);
}

void wantfocus(HWND window) {
    wantedfocus = window;
    SetFocus(window);
}

bool hasfocus(HWND window) {
    return focuswindow() == window;
}

HWND focuswindow() {
    const HWND focus = GetFocus();
    return handleofwindow(focus) != nullptr ? focus : wantedfocus;
}

HWND formwindow() {
    return CreateWindowExW(WS_EX_APPWINDOW, controlclass, L"",
                           WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN, 0, 0, 0, 0,
                           nullptr, nullptr, programinstance, nullptr);
}

void watchedit(HWND edit) {
    SetWindowSubclass(edit, editproc, 0, 0);
}
