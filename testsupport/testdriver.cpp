// What the drivers of every desktop share: a click and typed text made of
// their presses and keys, and the Quit key.
#include "testsupport/testdriver.h"

// The centre pixel, rounded down: of a width of 100, pixel 49.
void TestDriver::click(TControl &control) {
    clickat(control, (control.Width() - 1) / 2, (control.Height() - 1) / 2);
}

void TestDriver::clickat(TControl &control, int x, int y) {
    press(control, button::left, x, y);
    release(control, button::left, x, y);
}

void TestDriver::type(TControl &control, const std::string &text) {
    for (const char c : text)
        key(control, {testkey::character, std::string(1, c)});
}

void TestDriver::quitkey(TControl &control) {
    key(control, quitkeypress);
}
