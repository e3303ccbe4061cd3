// How our windows look: painted whole, the colours the game set, the
// picture one blit at the desktop's density.
#include "platform/canvas.h"
#include "platform/win32/desktop.h"
#include "platform/win32/windowprocs.h"
#include "platform/win32/wintext.h"

namespace win32 {

namespace {

// The caption as the window keeps it, its key mark taken off already.
void drawcaption(HDC dc, TControlHandle &handle, RECT area, UINT format) {
    const std::wstring text = windowtext(handle.window);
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
    // nearest neighbour, each game pixel a block of its colour whose sides
    // are the scale rounded down or up (1 or 2 screen pixels at 1.5).
    SetStretchBltMode(dc, COLORONCOLOR);
    StretchDIBits(dc, 0, 0, screenpixels(canvas.Width()), screenpixels(canvas.Height()), 0, 0,
                  canvas.Width(), canvas.Height(), canvas.ScanLine(0), &info, DIB_RGB_COLORS,
                  SRCCOPY);
}

} // namespace

void paint(HWND window, TControlHandle &handle) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    RECT area;
    GetClientRect(window, &area);
    if (const ImagePart *image = handle.as<ImagePart>()) {
        if (image->canvas != nullptr) paintimage(dc, *image->canvas);
    } else {
        FillRect(dc, &area, handle.background());
        if (const PanelPart *panel = handle.as<PanelPart>()) {
            if (panel->raised) DrawEdge(dc, &area, BDR_RAISEDINNER, BF_RECT);
            drawcaption(dc, handle, area, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        } else if (handle.as<LabelPart>() != nullptr) {
            drawcaption(dc, handle, area, DT_LEFT | DT_TOP | DT_SINGLELINE);
        }
    }
    EndPaint(window, &ps);
}

LRESULT childcolours(HDC dc, HWND child) {
    TControlHandle *handle = handleofwindow(child);
    if (handle == nullptr) return 0;
    SetTextColor(dc, handle->foregroundcolour());
    SetBkColor(dc, handle->backgroundcolour());
    return reinterpret_cast<LRESULT>(handle->background());
}

} // namespace win32
