#pragma once
// An edit field's text as the program set it. A window's text ends at its
// first NUL; the game's text need not. So the text the program sets is kept
// beside the window, and is the field's text for as long as the window
// still shows it (up to its first NUL) and the player has not typed since;
// otherwise the field's text is what the window holds.
#include <windows.h>

#include <functional>
#include <string>

namespace win32 {

class ProgramText {
  public:
    // The field's text.
    std::wstring text(HWND field) const;
    // Sets the text; `changed` runs when the game sees a change that the
    // window does not (only the part past a NUL differs). The window's own
    // change notice comes while this runs and counts as the program's.
    void set(HWND field, const std::wstring &text, const std::function<void()> &changed);
    // The window's text changed: unless the program is setting it, the
    // player typed, and the window's text is the field's from now on.
    void windowchanged();

  private:
    // The window's text as last read, while no change notice has come since:
    // asking the window costs two messages through its watch each time.
    const std::wstring &windowtext(HWND field) const;

    mutable std::wstring read_;
    mutable bool readvalid_ = false;
    std::wstring set_;
    bool shown_ = false;   // the window still shows set_
    bool setting_ = false; // inside set(): a change is the program's
};

} // namespace win32
