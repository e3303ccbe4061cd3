#pragma once
// The Win32 side of a control: its window and what the window shows that
// Windows does not keep for us. Only the Win32 backend sees this file.
#include "platform/backend/boxrule.h"
#include "platform/colour.h"

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

class TCanvas;

enum class controlkind { form, panel, label, edit, memo, image };

struct TControlHandle {
    TControlHandle(controlkind made, HWND shown);
    ~TControlHandle();

    controlkind kind;
    HWND window; // nulled when Windows destroys it first
    TControlHandle *parent = nullptr;

    // Colours as the game set them; the desktop's own when never set.
    bool hascolour = false;
    TColor colour = clBtnFace;
    TColor textcolour = clWindowText;
    HBRUSH brush = nullptr; // the background's brush, made on first use
    HFONT font = nullptr;   // owned; the desktop's message font when null

    std::string caption; // a panel's or label's text, exactly as set
    bool raised = true;  // a panel's bevel
    bool handcursor = false;
    bool enabled = true; // a memo's, which Windows never disables
    // What a screen reader calls the control: the name given, else the text
    // of the label that names it (platform/win32/accessibility.cpp).
    std::string accessiblename;
    HWND label = nullptr;

    std::function<void()> clicked; // panels and images
    std::function<void()> changed; // edit fields
    // An edit's text as the program last set it, kept while the field shows
    // it: a window's text ends at its first NUL, the game's text need not.
    std::wstring settext;
    bool settextshown = false;
    bool settingtext = false; // inside SetText: a change is the program's
    bool pressed = false;     // the left button went down inside

    std::vector<std::string> lines;  // a memo's lines
    const TCanvas *canvas = nullptr; // an image's bitmap, once made

    // The brush of the background and the font text is drawn in.
    HBRUSH background();
    HFONT textfont() const;
    COLORREF backgroundcolour() const;
    COLORREF foregroundcolour() const;
};

// The window class of our own controls (form, panel, label, image).
inline constexpr const wchar_t *controlclass = L"QuorvexControl";

// The handle a window of ours belongs to; nullptr for other windows.
TControlHandle *handleofwindow(HWND window);

// Screen pixels a game pixel, a whole number: sizes and positions the game
// gives are multiplied by it, and the picture drawn that many times larger.
// Taken from the desktop's density as the program starts (the checks may
// set it apart: platform/backend/testhooks.h).
int pixelscale();

// Answers a screen reader's WM_GETOBJECT for one of our windows: Windows'
// own object for its client area, named as the game names the control; 0
// when another object is asked for.
LRESULT describeforscreenreader(HWND window, WPARAM wparam, LPARAM lparam);

// Registers the window classes; once per program.
void registercontrolclasses(HINSTANCE instance);

// Moves the keyboard focus along the main window's tab order; true when the
// message was the Tab key's key-down in a control in that order.
bool taborderkey(const MSG &message);
// One message of the program's queue, handled as the main loop handles it:
// the Tab key of a control in the main window's tab order moves the focus
// along that order, anything else goes to its window.
void handlemessage(const MSG &message);

// The windows behind the controls (platform/win32/controlwindows.cpp).
// The main window: borderless, with the system menu and minimise, hidden.
HWND formwindow();
// A shown child window of the given class, sized later.
HWND childwindow(const wchar_t *windowclass, DWORD style, DWORD extended,
                 const TControlHandle &parent);
// The handle of a new window, which the window then knows.
TControlHandle *madehandle(controlkind kind, HWND window, TControlHandle *parent);
// Watches an edit field or the log (focus, input, its end).
void watchedit(HWND edit);
// Forgets a control that goes: in the tab order, as the focus.
void forgetcontrol(const TControlHandle &handle);
// The keyboard focus, kept while the window is not active.
void wantfocus(HWND window);
bool hasfocus(HWND window);
// The control that has the keyboard focus, or the one kept while the window
// is not active; nullptr when neither.
HWND focuswindow();
void setborder(HWND window, bool border);
// A window's bounds within its parent (on the desktop for a main window).
RECT boundsinparent(HWND window);
std::wstring windowtext(HWND window);

// A window rectangle as the layer's.
inline TRect rectof(const RECT &area) {
    return {area.left, area.top, area.right, area.bottom};
}
