/*
 * Works out where boxes and windows stand. shownpicture searches the control tree of every window
 * for the largest image shown; placebox takes such a rectangle, picks a side of it and then pulls
 * the box onto the screen. centredon works from an area and a size alone.
 */
#include "platform/backend/boxrule.h"

#include "platform/backend/backend.h"
#include "platform/controls.h"

#include <algorithm>

namespace {

// Pixels between the picture and the box, room for the box's frame.
constexpr int boxgap = 8;

int clamped(int start, int length, int low, int high) {
    // The outer max lets low win when length exceeds the span: start 50, length 900 within 0 to
    // 800 gives -100, then 0.
    return std::max(low, std::min(start, high - length));
}

} // namespace

TRect placebox(const TRect &box, const TRect &picture, const TRect &screen) {
    int left = box.Left;
    int top = box.Top;
    if (!picture.IsNull()) {
        const int right = picture.Right + boxgap;
        const int before = picture.Left - boxgap - box.Width();
        // Only the width decides the side; the clamp below corrects the height. A picture from 100
        // to 500 puts a 300 wide box at 508, ending at 808.
        if (right + box.Width() <= screen.Right) {
            left = right;
            top = picture.Top;
        } else if (before >= screen.Left) {
            left = before;
            top = picture.Top;
        }
    }
    left = clamped(left, box.Width(), screen.Left, screen.Right);
    top = clamped(top, box.Height(), screen.Top, screen.Bottom);
    return {left, top, left + box.Width(), top + box.Height()};
}

namespace {

// The largest image on the screen among the control and those inside it.
void findlargest(const TControl &control, TRect &largest) {
    if (dynamic_cast<const TImage *>(&control) != nullptr) {
        const TRect shown = shownplace(control.handle());
        // On equal areas the image found first stays.
        if (!shown.IsNull() && (largest.IsNull() || shown.Width() * shown.Height() >
                                                        largest.Width() * largest.Height()))
            largest = shown;
    }
    for (const TControl *inner : control.children())
        findlargest(*inner, largest);
}

} // namespace

TRect shownpicture() {
    TRect largest;
    for (const TControl *window : TControl::windows())
        findlargest(*window, largest);
    return largest;
}

TRect centredon(const TRect &area, int width, int height) {
    const int left = area.Left + std::max(0, (area.Width() - width) / 2);
    const int top = area.Top + std::max(0, (area.Height() - height) / 2);
    return {left, top, left + width, top + height};
}
