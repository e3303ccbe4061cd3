#pragma once
// The Tab key, for the backends to report: pressed in a field of a window's
// tab order, or in the window itself (as it opens, no field holding the
// keyboard). It moves the keyboard to the next field of the order that can
// take it (shown, with the controls it lies in, and enabled), from the last
// back to the first; Shift+Tab the other way; from the window itself to the
// first field, or with Shift to the last. The field reached has its whole
// text selected, so typing replaces it. True when the key was spent so:
// pressed in such a field or window.
class TControl;
class TForm;
struct TControlHandle;

bool presstab(const TControlHandle &at, bool backwards);

// The first field of the window's tab order that can take the keyboard;
// nullptr when none can.
const TControl *firstfield(const TForm &window);
