/*
 * Allocates an image's pixel words and draws on them, clipped to the bitmap. Rectangle draws
 * through FillBlock, which clips once and fills row by row; SetPixel and Pixel check their own
 * coordinates. A canvas made with no size keeps width and height 0, so these four never touch its
 * null bits_.
 */
#include "platform/canvas.h"

#include <algorithm>
#include <utility>

TCanvas::TCanvas(int width, int height) {
    if (width > 0 && height > 0) {
        stride_ = width;
        const auto words = static_cast<std::size_t>(stride_) * static_cast<std::size_t>(height);
        bits_ = new std::uint32_t[words];
        std::fill_n(bits_, words, pixelword(clWhite));
        width_ = width;
        height_ = height;
    }
}

TCanvas::~TCanvas() {
    delete[] bits_;
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (x1 == x2 || y1 == y2) return;
    if (Brush.Style == bsSolid) FillBlock(x1, y1, x2, y2, Brush.Color);
    if (Pen.Style == psSolid) {
        // The outline comes after the fill and overwrites its border pixels. Rectangle(0, 0, 10,
        // 5) outlines columns 0 and 9, rows 0 and 4.
        FillBlock(x1, y1, x2, y1 + 1, Pen.Color);
        FillBlock(x1, y2 - 1, x2, y2, Pen.Color);
        FillBlock(x1, y1, x1 + 1, y2, Pen.Color);
        FillBlock(x2 - 1, y1, x2, y2, Pen.Color);
    }
}

void TCanvas::FillBlock(std::int64_t left, std::int64_t top, std::int64_t right,
                        std::int64_t bottom, TColor colour) {
    // Clamps in 64 bits before narrowing, so a far-off coordinate cannot wrap round into the
    // bitmap.
    const auto within = [](std::int64_t value, int extent) {
        return static_cast<int>(std::clamp<std::int64_t>(value, 0, extent));
    };
    const int x1 = within(left, width_), x2 = within(right, width_);
    const int y1 = within(top, height_), y2 = within(bottom, height_);
    if (x1 >= x2 || y1 >= y2) return;
    const std::uint32_t word = pixelword(colour);
    for (int y = y1; y < y2; ++y)
        fillpixels(ScanLine(y) + x1, static_cast<std::size_t>(x2 - x1), word);
}

void TCanvas::SetPixel(int x, int y, TColor colour) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    ScanLine(y)[x] = pixelword(colour);
}

TColor TCanvas::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return clNone;
    return colourofpixel(ScanLine(y)[x]);
}
