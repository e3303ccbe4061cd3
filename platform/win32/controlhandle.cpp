/*
 * Works out the colours, background brush and font a control is drawn with, and finds the control
 * behind a window. What a control was not given comes from its parent or the desktop. The
 * background brush is kept once made, so a change of colour has to drop it, as showcolour does.
 */
#include "platform/win32/controlhandle.h"

#include "platform/win32/controlwindows.h"

namespace {

COLORREF colourref(TColor colour) {
    if (colour == clBtnFace) return GetSysColor(COLOR_BTNFACE);
    if (colour == clWindowText) return GetSysColor(COLOR_WINDOWTEXT);
    return colour; // 0xBBGGRR, as Windows keeps it
}

} // namespace

TControlHandle::TControlHandle(HWND shown, TControlHandle *inside, win32::ControlPart kind)
    : window(shown), parent(inside), part(std::move(kind)) {}

TControlHandle::~TControlHandle() {
    if (brush != nullptr) DeleteObject(brush);
    if (font != nullptr) DeleteObject(font);
}

win32::Clicks *TControlHandle::clicks() {
    if (auto *panel = as<win32::PanelPart>()) return &panel->clicks;
    if (auto *image = as<win32::ImagePart>()) return &image->clicks;
    return nullptr;
}

COLORREF TControlHandle::backgroundcolour() const {
    if (hascolour) return colourref(colour);
    // The log is a MemoPart, not an EditPart: without a colour of its own it gets the button face.
    if (as<win32::EditPart>() != nullptr) return GetSysColor(COLOR_WINDOW);
    if (as<win32::LabelPart>() != nullptr && parent != nullptr) return parent->backgroundcolour();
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

namespace win32 {

TControlHandle *handleofwindow(HWND window) {
    if (window == nullptr) return nullptr;
    wchar_t name[32] = {};
    GetClassNameW(window, name, 32);
    // Windows of other classes may keep their own data in GWLP_USERDATA, so the class is checked
    // before the cast. Case is ignored: "EDIT" matches too.
    if (lstrcmpiW(name, controlclass) != 0 && lstrcmpiW(name, L"Edit") != 0) return nullptr;
    return reinterpret_cast<TControlHandle *>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

} // namespace win32
