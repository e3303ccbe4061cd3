/*
 * Paints the creature on a one-cell canvas with the game's own sprite code, finds the square
 * around what was painted, and enlarges it into a clear picture of the size asked for. Background
 * pixels become 0, which is how the icon gets its transparency.
 */
#include "packaging/iconpicture.h"

#include "platform/canvas.h"
#include "render/sprites.h"
#include "world/world.h"

#include <algorithm>

namespace {

constexpr int cell = 11;               // one cell of the view, in pixels
constexpr TColor background = clWhite; // the fresh canvas; no sprite paints white

// The creature, one pixel a sprite pixel, cropped square: side × side words.
std::vector<std::uint32_t> creature(int &side) {
    TBitmap bitmap(cell, cell);
    TCanvas &canvas = bitmap.Canvas();
    paintchipchip(canvas, dirdown, 0, 0);
    painthelmet(canvas, 3, clGreen, dirdown, 0, 0);

    // The bounds start inside out, so the first painted pixel sets all four.
    int left = cell, top = cell, right = -1, bottom = -1;
    for (int y = 0; y < cell; ++y)
        for (int x = 0; x < cell; ++x)
            if (canvas.Pixel(x, y) != background) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    // The shorter extent is centred: columns 2 to 8 and rows 1 to 9 give side 9 and offsetx 2 - (9
    // - 7) / 2 = 1.
    side = std::max(right - left, bottom - top) + 1;
    const int offsetx = left - (side - (right - left + 1)) / 2;
    const int offsety = top - (side - (bottom - top + 1)) / 2;

    std::vector<std::uint32_t> picture(static_cast<std::size_t>(side) * side, 0);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // The square can reach past the cell, as an offset may be negative; clNone counts as
            // clear, like the background.
            const TColor colour = canvas.Pixel(offsetx + x, offsety + y);
            if (colour != background && colour != TCanvas::clNone)
                picture[static_cast<std::size_t>(y) * side + x] = pixelword(colour);
        }
    return picture;
}

} // namespace

std::vector<std::uint32_t> iconpixels(int size) {
    int side = 0;
    const std::vector<std::uint32_t> picture = creature(side);
    // The largest whole factor that fits, the picture centred.
    const int factor = std::max(1, size / side);
    // Size must be at least side, or the margin turns negative. Size 48 with side 11 gives factor
    // 4 and margin 2.
    const int margin = (size - side * factor) / 2;
    std::vector<std::uint32_t> out(static_cast<std::size_t>(size) * size, 0);
    for (int y = 0; y < side * factor; ++y)
        for (int x = 0; x < side * factor; ++x)
            out[static_cast<std::size_t>(margin + y) * size + margin + x] =
                picture[static_cast<std::size_t>(y / factor) * side + x / factor];
    return out;
}
