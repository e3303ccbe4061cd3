#include "platform/boxplacement.h"

#include <algorithm>

namespace {

// Pixels between the picture and the box, room for the box's frame.
constexpr int boxgap = 8;

// The start that keeps length pixels from start on within first … first + room − 1,
// the first pixel first when they do not fit.
int clamped(int start, int length, int first, int room) {
    return std::max(first, std::min(start, first + room - length));
}

} // namespace

boxrect placebox(const boxrect &box, const boxrect &picture, const boxrect &screen) {
    boxrect placed = box;
    if (!picture.none()) {
        const int right = picture.left + picture.width + boxgap;
        const int left = picture.left - boxgap - box.width;
        if (right + box.width <= screen.left + screen.width)
            placed.left = right, placed.top = picture.top;
        else if (left >= screen.left)
            placed.left = left, placed.top = picture.top;
    }
    placed.left = clamped(placed.left, placed.width, screen.left, screen.width);
    placed.top = clamped(placed.top, placed.height, screen.top, screen.height);
    return placed;
}
