#pragma once
// What a check does to the game's controls, as a player does it with the
// keyboard and the mouse, written once against the platform's controls.
// Each desktop backend implements it (the Qt one in testsupport/qt/); a
// test that drives the game through it runs on every backend. The boxes the
// game shows are read from the recording sink (testsupport/recordingmessages.h).
#include "platform/backend/boxrule.h"
#include "platform/controls.h"

#include <functional>
#include <memory>
#include <string>

// Keys that edit a field or move the keyboard rather than type into it,
// for use inside typed text: Backspace, Home, Delete, Tab.
constexpr char keybackspace = '\b', keyhome = '\x01', keydelete = '\x7f', keytab = '\t';

// The key of a keystroke sent where the keyboard's focus is: the key of the
// one character it types, none (text only, as an input method types it), or
// a key that edits, moves the focus or types nothing the field keeps.
enum class testkey { character, textonly, backspace, deletekey, home, enter, escape, tab };

// The key a character of typed text stands for: keybackspace, keyhome,
// keydelete and keytab their keys, any other character itself.
constexpr testkey testkeyof(char key) {
    switch (key) {
    case keybackspace:
        return testkey::backspace;
    case keyhome:
        return testkey::home;
    case keydelete:
        return testkey::deletekey;
    case keytab:
        return testkey::tab;
    default:
        return testkey::character;
    }
}

class TestDriver {
  public:
    virtual ~TestDriver() = default;

    // Shows the window as the program does (centred), makes it the active
    // window and waits until the desktop shows it; false if it never does.
    virtual bool show(TForm &window) = 0;
    // A left click, at the control's centre or at (x, y) within it.
    virtual void click(TControl &control) = 0;
    virtual void clickat(TControl &control, int x, int y) = 0;
    // A mouse button pressed, or released, alone at (x, y) of the control,
    // which may lie outside it: a click is a press and a release inside.
    enum class button { left, right };
    virtual void press(TControl &control, button pressed, int x, int y) = 0;
    virtual void release(TControl &control, button released, int x, int y) = 0;
    // One key pressed and released in the control: a character types
    // itself; keybackspace, keyhome, keydelete and keytab press those keys,
    // the Tab key as the program's own event loop receives it.
    virtual void key(TControl &control, char key) = 0;
    // One key pressed and released wherever the window's keyboard focus is
    // (in the window itself when none of its controls holds it), as the
    // desktop's keyboard sends it: `typed` is the text a character key or
    // textonly types (UTF-8); a capital letter is typed with Shift held. The
    // other keys type what they type on the desktop, whatever `typed` says.
    virtual void keyatfocus(TForm &window, testkey key, const std::string &typed) = 0;
    // The desktop's Quit key (Ctrl+Q) pressed in the control.
    virtual void quitkey(TControl &control) = 0;
    // Lets the desktop deliver every event it has queued (layouts, paints).
    virtual void processevents() = 0;

    // What the desktop shows, in the game's pixels:
    // the desktop's work area, where a window is centred;
    virtual TRect desktoparea() = 0;
    // whether the control stands on the screen now (it and its parents shown);
    virtual bool onscreen(const TControl &control) = 0;
    // whether the control is what the window shows at (x, y) of the window:
    // the innermost control there, covered by none of its siblings.
    virtual bool showsat(const TForm &window, const TControl &control, int x, int y) = 0;
    // whether the window has a frame (a title bar or a border of its own);
    virtual bool framed(const TForm &window) = 0;
    // the mouse pointer over the control: the hand, or any other.
    virtual TCursor pointer(TControl &control) = 0;
    // Runs `painted` on every repaint of the control, also those the desktop
    // asks for, for as long as the returned watch lives.
    struct Watch {
        virtual ~Watch() = default;
    };
    virtual std::unique_ptr<Watch> watchpaints(TControl &control,
                                               std::function<void()> painted) = 0;
    // The name a screen reader reads for the control, asked of the desktop's
    // own accessibility as a screen reader asks it; empty when it has none.
    virtual std::string screenreadername(TControl &control) = 0;

    // A real message box open on the desktop, as the player sees it.
    struct Box {
        std::string caption, text;
        TRect frame; // on the desktop, its frame included
        bool modal;  // the program's windows take no input while it is open
    };
    // While the returned watch lives, runs `opened` once on every real
    // message box the program opens (with the real boxes in place of the
    // recording sink), while the box is open; a box still open after that
    // is closed as its OK button closes it.
    virtual std::unique_ptr<Watch> watchboxes(std::function<void(const Box &)> opened) = 0;
    // The Quit key pressed in the open message box, from within `opened`;
    // true when that alone closes the box.
    virtual bool quitkeyinbox() = 0;

    // Each character of text as one key.
    void type(TControl &control, const std::string &text) {
        for (const char c : text)
            key(control, c);
    }
};

// The driver of the backend this build uses.
TestDriver &testdriver();

// For a check program of its own (not the unit tests): connects it to the
// desktop as the game's program does, on Qt's offscreen platform unless
// QT_QPA_PLATFORM names another, so it needs no display there. The
// connection lasts as long as the returned object.
struct DesktopConnection {
    virtual ~DesktopConnection() = default;
};
std::unique_ptr<DesktopConnection> opendesktop(int &argc, char **argv);
