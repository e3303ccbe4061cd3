#pragma once
// The keyboard in the main window: the field that has the focus, kept while
// the window is not active, and the Tab key handed to the tab order.
#include <windows.h>

#include <utility>
#include <vector>

namespace win32 {

class Keyboard {
  public:
    // Forgets a window that goes, as the focus.
    void forget(HWND window);
    // Gives the window the focus, and keeps it as the window's focus.
    void want(HWND window);
    // The window took the focus.
    void focused(HWND window) { wanted_ = window; }
    HWND wanted() const { return wanted_; }
    // Hands the Tab key's key-down to the walk of the tab order; true when
    // it was pressed in a field in that order, or in their window itself.
    bool tab(const MSG &message) const;

  private:
    HWND wanted_ = nullptr;
};

// For the event loop and the checks, which hand messages on as it does:

// The control that has the keyboard focus, or the one kept while the window
// is not active; nullptr when neither.
HWND focuswindow();
// The Tab key's key-down in a field of the main window's tab order, or in
// the window itself, moves the focus along that order (Keyboard::tab): true
// when it did.
bool movealongtaborder(const MSG &message);
// One message of the program's queue, handled as the main loop handles it:
// the Tab key by the tab order, anything else sent to its window.
void handlemessage(const MSG &message);

} // namespace win32
