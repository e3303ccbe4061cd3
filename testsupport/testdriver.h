#pragma once
// What a check does to the game's controls, as a player does it with the
// keyboard and the mouse, written once against the platform's controls.
// Each desktop backend has a driver of its own, in a folder of its own
// under testsupport/, which does what touches its desktop; a click, typed
// text and the Quit key are made of those once, here (testdriver.cpp). A
// test that drives the game through it runs on every backend. The boxes the game shows are read
// from the recording sink (testsupport/recordingmessages.h).
#include "platform/controls.h"
#include "platform/geometry.h"

#include <functional>
#include <memory>
#include <string>

// A key of the keyboard: the key of the one character it types, none (text
// only, as an input method types it), or a key that edits, moves the focus
// or types nothing a field keeps.
enum class testkey { character, textonly, backspace, deletekey, home, enter, escape, tab };

// The modifier keys held down through a key; combined with |.
enum class held : unsigned { none = 0, shift = 1, control = 2 };

constexpr held operator|(held one, held other) {
    return static_cast<held>(static_cast<unsigned>(one) | static_cast<unsigned>(other));
}

// Whether `modifiers` holds the modifier `key`.
constexpr bool holds(held modifiers, held key) {
    return (static_cast<unsigned>(modifiers) & static_cast<unsigned>(key)) != 0;
}

// One key pressed and released with the modifiers held around it. `typed`
// is the text a character key or textonly types (UTF-8); the other keys type
// what they type on the desktop, whatever it says. Only the modifiers named
// are held: a capital letter is its key alone, as with Caps Lock, since the
// game reads the character typed. Text only comes with no key to hold a
// modifier around: its modifiers stay none.
struct keypress {
    testkey key = testkey::character;
    std::string typed{};
    held modifiers = held::none;
};

// The desktop's Quit key, the program's own: Ctrl+Q.
inline const keypress quitkeypress{testkey::character, "q", held::control};

class TestDriver {
  public:
    virtual ~TestDriver() = default;

    // Shows the window as the program does (centred), makes it the active
    // window and waits until the desktop shows it; false if it never does.
    virtual bool show(TForm &window) = 0;

    // A left click, a press and a release of the left button at the same
    // point: at the control's centre, or at (x, y) within it.
    void click(TControl &control);
    void clickat(TControl &control, int x, int y);
    // A mouse button pressed, or released, alone at (x, y) of the control
    // ((0, 0) its top left pixel), which may lie outside it: a click is a
    // press and a release inside.
    enum class button { left, right };
    virtual void press(TControl &control, button pressed, int x, int y) = 0;
    virtual void release(TControl &control, button released, int x, int y) = 0;

    // One key pressed and released in the control, whether or not it holds
    // the keyboard's focus; Tab as the program's own event loop takes it, to
    // the tab order. A key with a modifier held reaches the program the way
    // a real one does, seen first by what watches the whole keyboard (the
    // Quit key, platform/backend/quitkey.h), where the desktop's keyboard
    // takes it to the control made the focus.
    virtual void key(TControl &control, const keypress &pressed) = 0;
    // The same wherever the window's keyboard focus is (in the window itself
    // when none of its controls holds it), as the desktop's keyboard sends it.
    virtual void keyatfocus(TForm &window, const keypress &pressed) = 0;
    // Each character of text (ASCII) as its own key in the control, nothing
    // held.
    void type(TControl &control, const std::string &text);
    // The Quit key pressed in the control.
    void quitkey(TControl &control);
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
    // What it reads beside the name (its description); empty when none.
    virtual std::string screenreaderdescription(TControl &control) = 0;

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
    // The Quit key pressed in the open message box, from within `opened`.
    // True when the key has ended the box by itself: closed at once, or its
    // loop told to end, so that it closes as soon as `opened` hands control
    // back to it and the watch need not close it. False when no box is open
    // or the key left it to the watch.
    virtual bool quitkeyinbox() = 0;
};

// The driver of the backend this build uses.
TestDriver &testdriver();

// For a program of checks (the unit tests, the fuzzed missions, the golden
// games' rewriter): connects it to the desktop as the game's program does,
// Quit key included, in the desktop's headless mode where it has one, so it
// needs no display there. The connection lasts as long as the returned
// object.
struct DesktopConnection {
    virtual ~DesktopConnection() = default;
};
std::unique_ptr<DesktopConnection> opendesktop(int &argc, char **argv);
