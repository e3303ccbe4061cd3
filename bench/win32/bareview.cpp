// A bare popup window whose paint draws its bitmap as the Win32 backend
// draws the game's view (platform/win32/painting.cpp): one StretchDIBits of
// the 32-bit words, nearest neighbour; refreshed as the view is, invalidated
// and updated at once.
#include "bench/floors.h"

#include <windows.h>

#include <vector>

namespace {

struct Bitmap {
    int width = 0, height = 0;
    std::vector<DWORD> words;
};

// Handles WM_PAINT itself and leaves other messages to Windows. BeginPaint and EndPaint mark the
// window as painted; without them Windows would keep sending WM_PAINT.
LRESULT CALLBACK bareproc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message != WM_PAINT) return DefWindowProcW(window, message, wparam, lparam);
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    const auto *bitmap = reinterpret_cast<const Bitmap *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = bitmap->width;
    // A negative height tells GDI that the rows run from the top down, so words[0] is the top left
    // pixel.
    info.bmiHeader.biHeight = -bitmap->height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    SetStretchBltMode(dc, COLORONCOLOR);
    StretchDIBits(dc, 0, 0, bitmap->width, bitmap->height, 0, 0, bitmap->width, bitmap->height,
                  bitmap->words.data(), &info, DIB_RGB_COLORS, SRCCOPY);
    EndPaint(window, &ps);
    return 0;
}

} // namespace

// The window keeps the address of bitmap, so it must stay in place until the window is destroyed.
struct BareView::Parts {
    Bitmap bitmap;
    HWND window = nullptr;
};

BareView::BareView(int width, int height) : parts_(std::make_unique<Parts>()) {
    Bitmap &bitmap = parts_->bitmap;
    bitmap.width = width;
    bitmap.height = height;
    bitmap.words.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // Registered once for all views, as a second registration of the same name would fail.
    static const ATOM bareclass = [] {
        WNDCLASSW windowclass{};
        windowclass.lpfnWndProc = bareproc;
        windowclass.hInstance = GetModuleHandleW(nullptr);
        windowclass.lpszClassName = L"QuorvexBareView";
        return RegisterClassW(&windowclass);
    }();
    parts_->window = CreateWindowExW(0, MAKEINTATOM(bareclass), L"", WS_POPUP, 0, 0, width, height,
                                     nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    // Must come before the window is shown: bareproc reads the bitmap through this pointer from
    // the first WM_PAINT on.
    SetWindowLongPtrW(parts_->window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&bitmap));
    ShowWindow(parts_->window, SW_SHOWNOACTIVATE);
    UpdateWindow(parts_->window);
}

BareView::~BareView() {
    // Runs before parts_ frees the bitmap that bareproc draws from.
    DestroyWindow(parts_->window);
}

void BareView::frame() {
    memsetbits(parts_->bitmap.words.data(), parts_->bitmap.words.size() * sizeof(DWORD));
    // Without the invalidation UpdateWindow would find nothing to paint. UpdateWindow sends
    // WM_PAINT straight to bareproc, past the message queue, so the bitmap is drawn before frame
    // returns.
    InvalidateRect(parts_->window, nullptr, FALSE);
    UpdateWindow(parts_->window);
}

const char *BareView::described() {
    return "`memset` + one `StretchDIBits` to a bare popup window of the same size";
}
