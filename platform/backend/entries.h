#pragma once
// What the player did, as each backend reports it to the layer: the one
// way in from a desktop, the same for all of them.
#include <string>

class TControl;
class TForm;
struct TControlHandle;

// The control behind a handle; nullptr when none has it (it went).
TControl *controlof(const TControlHandle &handle);

// A left-button click inside a panel or an image (press and release both
// inside it): runs its click event.
void controlclicked(const TControlHandle &control);

// The player changed a field's text to `text` (typed, deleted, pasted): the
// field keeps it and runs its change event. The same text again is no
// change.
void fieldtyped(const TControlHandle &field, const std::string &text);

// The Tab key pressed in a field of a window's tab order, or in the window
// itself (as it opens, no field holding the keyboard). It moves the
// keyboard to the next field of the order that can take it (shown, with
// the controls it lies in, and enabled), from the last back to the first;
// Shift+Tab the other way; from the window itself to the first field, or
// with Shift to the last. The field reached has its whole text selected,
// so typing replaces it. True when the key was spent so: pressed in such a
// field or window.
bool presstab(const TControlHandle &at, bool backwards);

// The Return key in a one-line field: it clicks the default panel of the
// field's window (TPanel::SetDefault), as a dialog's default button takes
// Return, while that panel is shown and enabled. True when it clicked one;
// the key is then spent.
bool pressreturn(const TControlHandle &field);

// The first field of the window's tab order that can take the keyboard;
// nullptr when none can.
const TControl *firstfield(const TForm &window);
