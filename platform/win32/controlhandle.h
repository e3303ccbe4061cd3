#pragma once
// The Win32 side of a control: its window, and what the window shows that
// Windows does not keep for us. The backend and the test support on Windows
// see this file (testsupport/win32/testaccess.h).
#include "platform/colour.h"

#include <windows.h>

#include <string>
#include <variant>
#include <vector>

class TCanvas;

namespace win32 {

// A left click: the button went down inside and came up inside.
struct Clicks {
    bool pressed = false; // the button went down inside
};

// What each kind of control keeps beyond what every control has.
struct FormPart {};
struct PanelPart {
    bool raised = true; // the bevel
    Clicks clicks;
};
struct LabelPart {};
struct EditPart {
    bool setting = false; // the program is setting the text: no typing
};
struct MemoPart {};
struct ImagePart {
    const TCanvas *canvas = nullptr; // the bitmap, once made
    Clicks clicks;
};
using ControlPart = std::variant<FormPart, PanelPart, LabelPart, EditPart, MemoPart, ImagePart>;

} // namespace win32

struct TControlHandle {
    TControlHandle(HWND shown, TControlHandle *inside, win32::ControlPart kind);
    ~TControlHandle();
    TControlHandle(const TControlHandle &) = delete;
    TControlHandle &operator=(const TControlHandle &) = delete;

    HWND window;             // nulled when Windows destroys it first
    TControlHandle *parent;  // nullptr for a main window
    win32::ControlPart part; // the kind of control, and what it alone keeps

    // Colours as the game set them; the desktop's own when never set.
    bool hascolour = false;
    TColor colour = clBtnFace;
    TColor textcolour = clWindowText;
    HBRUSH brush = nullptr; // the background's brush, made on first use
    HFONT font = nullptr;   // owned; the parent's, or the desktop's, when null
    bool handcursor = false;
    // What a screen reader calls the control: the name given, else the text
    // of the label that names it (platform/win32/accessibility.cpp).
    std::string accessiblename;
    std::string accessibledescription; // said beside the name; empty: Windows' own
    HWND label = nullptr;

    // The kind's own part, or nullptr when the control is of another kind.
    template <class Part> Part *as() { return std::get_if<Part>(&part); }
    template <class Part> const Part *as() const { return std::get_if<Part>(&part); }
    // A panel's or an image's clicks; nullptr for the other kinds.
    win32::Clicks *clicks();

    // The brush of the background and the font text is drawn in.
    HBRUSH background();
    HFONT textfont() const;
    COLORREF backgroundcolour() const;
    COLORREF foregroundcolour() const;
};

namespace win32 {

// The handle a window of ours belongs to, our own class's or an edit
// field's or the log's; nullptr for other windows.
TControlHandle *handleofwindow(HWND window);

} // namespace win32
