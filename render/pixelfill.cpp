/*
 * Clamps a rectangle's 64-bit edges to the canvas, then fills the remaining rows with one pixel
 * word.
 */
#include "render/pixelfill.h"

#include <algorithm>

namespace {

int within(std::int64_t value, int extent) {
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, extent));
}

} // namespace

void fillblock(TCanvas &canvas, std::int64_t left, std::int64_t top, std::int64_t right,
               std::int64_t bottom, TColor colour) {
    const int x1 = within(left, canvas.Width()), x2 = within(right, canvas.Width());
    const int y1 = within(top, canvas.Height()), y2 = within(bottom, canvas.Height());
    // Edges wholly outside clamp to the same value, so left 700, right 900 on width 640 gives 640,
    // 640.
    if (x1 >= x2 || y1 >= y2) return;
    const std::uint32_t word = pixelword(colour);
    for (int y = y1; y < y2; ++y) {
        std::uint32_t *row = canvas.ScanLine(y);
        std::fill(row + x1, row + x2, word);
    }
}
