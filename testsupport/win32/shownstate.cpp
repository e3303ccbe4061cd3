/*
 * Looks at the game's controls from the system's side: their pixels, place, text, focus and log
 * scrolling, asked of the window handle and not of the control object. Steps that move the focus
 * let the test driver process events before going on, so the window has reacted by the time they
 * return. The rest deals with the desktop's density, changed for as long as an object lives, and
 * with what the program's manifest put into force.
 */
#include "testsupport/win32/shownstate.h"

#include "platform/win32/pixelscale.h"
#include "platform/win32/testhooks.h"
#include "platform/win32/wintext.h"
#include "testsupport/testdriver.h"
#include "testsupport/win32/testaccess.h"

#include <windows.h>

#include <string>
#include <vector>

using win32::desktopdpi;
using win32::narrow;
using win32::windowtext;

screenpixels shownpixels(const TControl &control) {
    const HWND window = controlaccess::window(control);
    RECT area;
    GetClientRect(window, &area);
    screenpixels shown;
    shown.width = area.right;
    shown.height = area.bottom;
    shown.words.resize(static_cast<std::size_t>(shown.width) *
                       static_cast<std::size_t>(shown.height));
    // A client area without width or height ends here, before a bitmap of no size is asked for.
    if (shown.words.empty()) return shown;
    // A top-down 32-bit DIB: its memory is 0xFFRRGGBB words once the unused
    // top byte is set.
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = shown.width;
    // The negative height puts the top row first, and rows of 32-bit pixels need no padding, so
    // the pixel at (x, y) is word y * width + x.
    info.bmiHeader.biHeight = -shown.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void *bits = nullptr;
    HDC screen = GetDC(window);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, shown.width, shown.height, screen, 0, 0, SRCCOPY);
    // GDI may batch its drawing. The copy has to be finished before the bitmap's memory is read
    // directly.
    GdiFlush();
    const auto *words = static_cast<const std::uint32_t *>(bits);
    for (std::size_t i = 0; i < shown.words.size(); ++i)
        shown.words[i] = 0xFF000000u | words[i];
    // The bitmap must be out of the device context before it can be deleted.
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, screen);
    return shown;
}

TRect shownrect(const TControl &control) {
    const HWND window = controlaccess::window(control);
    RECT area;
    GetWindowRect(window, &area);
    // The rectangle is passed as two points and comes out relative to the client area of the
    // top-level window. With that area starting at (100, 200) on the screen, a control at (110,
    // 220) gets left 10 and top 20.
    MapWindowPoints(HWND_DESKTOP, GetAncestor(window, GA_ROOT), reinterpret_cast<POINT *>(&area),
                    2);
    return {area.left, area.top, area.right, area.bottom};
}

std::string shownwindowtext(const TControl &control) {
    return narrow(windowtext(controlaccess::window(control)));
}

bool haswindowsfocus(const TControl &control) {
    return GetFocus() == controlaccess::window(control);
}

void givewindowsfocus(const TControl &control) {
    SetFocus(controlaccess::window(control));
    testdriver().processevents();
}

bool switchawayandback(const TForm &form) {
    const HWND other = CreateWindowExW(0, L"STATIC", L"elsewhere", WS_POPUP | WS_VISIBLE, 0, 0, 40,
                                       40, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    SetActiveWindow(other);
    testdriver().processevents();
    // Read while the other window is still there and before activation goes back, so true means
    // the focus really went away.
    const bool left = GetFocus() == other;
    SetActiveWindow(controlaccess::window(form));
    testdriver().processevents();
    DestroyWindow(other);
    testdriver().processevents();
    return left;
}

logview shownlog(const TMemo &log) {
    const HWND window = controlaccess::window(log);
    logview view;
    view.lines = static_cast<int>(SendMessageW(window, EM_GETLINECOUNT, 0, 0));
    view.firstshown = static_cast<int>(SendMessageW(window, EM_GETFIRSTVISIBLELINE, 0, 0));
    const LRESULT newest = SendMessageW(window, EM_LINEINDEX, view.lines - 1, 0);
    // The high word holds y, and the cast to short keeps its sign: a line scrolled 16 pixels above
    // the top comes as 65520 and is read as -16.
    view.newesttop = static_cast<short>(HIWORD(SendMessageW(window, EM_POSFROMCHAR, newest, 0)));
    HDC dc = GetDC(window);
    // Text metrics describe the font selected into the device context, so the log's own font has
    // to go in first.
    const HGDIOBJ previous =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, previous);
    ReleaseDC(window, dc);
    view.lineheight = metrics.tmHeight;
    RECT area;
    GetClientRect(window, &area);
    view.height = area.bottom;
    view.scrollbar = (GetWindowLongPtrW(window, GWL_STYLE) & (WS_VSCROLL | WS_HSCROLL)) != 0;
    return view;
}

// The old density is taken before the body sets the new one, so nested objects restore in reverse
// order down to the first value.
DenseDesktop::DenseDesktop(int dpi) : before_(desktopdpi()) {
    setdesktopdpi(dpi);
}

DenseDesktop::~DenseDesktop() {
    setdesktopdpi(before_);
}

int commoncontrolsversion() {
    // A manifest that asks for the common controls makes the program's
    // activation context send comctl32.dll to that assembly; without one,
    // the system's own (version 5) is loaded.
    ACTCTX_SECTION_KEYED_DATA found{};
    found.cbSize = sizeof found;
    // The flag makes the lookup hand back a counted reference to the activation context, which is
    // released once the query below is done.
    if (!FindActCtxSectionStringW(FIND_ACTCTX_SECTION_KEY_RETURN_HACTCTX, nullptr,
                                  ACTIVATION_CONTEXT_SECTION_DLL_REDIRECTION, L"comctl32.dll",
                                  &found))
        return 5;
    // The assembly's identity, as in the manifest: ...,version="6.0.…"
    std::vector<unsigned char> buffer(4096);
    SIZE_T size = 0;
    const bool known = QueryActCtxW(0, found.hActCtx, &found.ulAssemblyRosterIndex,
                                    AssemblyDetailedInformationInActivationContext, buffer.data(),
                                    buffer.size(), &size) != FALSE;
    ReleaseActCtx(found.hActCtx);
    if (!known) return 0;
    const auto *assembly =
        reinterpret_cast<const ACTIVATION_CONTEXT_ASSEMBLY_DETAILED_INFORMATION *>(buffer.data());
    const std::wstring identity = assembly->lpAssemblyEncodedAssemblyIdentity;
    const std::wstring::size_type version = identity.find(L"version=\"");
    if (version == std::wstring::npos) return 0;
    // The text searched for is 9 characters long, and stoi stops at the first dot, so version="6.0
    // gives 6.
    return std::stoi(identity.substr(version + 9));
}

std::string dpiawareness() {
    wchar_t setting[128] = {};
    SIZE_T size = 0;
    // The result is empty when the setting cannot be read, for instance when the manifest does not
    // have it.
    if (!QueryActCtxSettingsW(0, nullptr, L"http://schemas.microsoft.com/SMI/2016/WindowsSettings",
                              L"dpiAwareness", setting, 128, &size))
        return {};
    return narrow(setting);
}
