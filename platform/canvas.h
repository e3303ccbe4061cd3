#pragma once
// An image's bitmap and the drawing on it. The pixel memory is one 32-bit
// pixelword a pixel (see colour.h), row after row.
#include "platform/colour.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

enum TBrushStyle { bsSolid, bsClear };
enum TPenStyle { psSolid, psClear };

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
};

struct TPen {
    TColor Color = clBlack;
    TPenStyle Style = psSolid;
};

// Writes `word` into count pixels from first on, four pixels a store. A
// store that straddles two cache lines costs about twice one that does not,
// so after a first store at `first` the stores start on the next 16-byte
// boundary, a cache line's four at a time while they fill one; the last
// store overlaps the one before it when the count leaves a remainder.
inline void fillpixels(std::uint32_t *first, std::size_t count, std::uint32_t word) {
    if (count < 4) {
        for (std::size_t i = 0; i < count; ++i)
            first[i] = word;
        return;
    }
    typedef std::uint32_t quad __attribute__((vector_size(16)));
    const quad four = {word, word, word, word};
    const auto store = [&](std::size_t i) {
        std::memcpy(__builtin_assume_aligned(first + i, sizeof four), &four, sizeof four);
    };
    std::memcpy(first, &four, sizeof four);
    const auto misaligned = reinterpret_cast<std::uintptr_t>(first) % sizeof four;
    std::size_t i = (sizeof four - misaligned) % sizeof four / sizeof word;
    for (; i + 16 <= count; i += 16) {
        store(i);
        store(i + 4);
        store(i + 8);
        store(i + 12);
    }
    for (; i + 4 <= count; i += 4)
        store(i);
    if (i < count) std::memcpy(first + count - 4, &four, sizeof four);
}

// Drawing on an image's bitmap. Everything beyond the bitmap is dropped
// silently.
class TCanvas {
  public:
    TCanvas(const TCanvas &) = delete;
    TCanvas &operator=(const TCanvas &) = delete;
    ~TCanvas();

    TBrush Brush;
    TPen Pen;

    int Width() const { return width_; }
    int Height() const { return height_; }
    // The rectangle (x1, y1) … (x2, y2) with the right and bottom edges
    // excluded: filled with the brush, outlined with the pen.
    void Rectangle(int x1, int y1, int x2, int y2);
    // Fills columns left … right − 1 of rows top … bottom − 1 straight into
    // the pixel memory, clipped once; the brush and pen are left alone.
    void FillBlock(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                   TColor colour);
    void SetPixel(int x, int y, TColor colour);
    // The colour of a pixel; clNone beyond the bitmap.
    TColor Pixel(int x, int y) const;
    static constexpr TColor clNone = 0x1FFFFFFF;

    // The pixel memory of row y (0 ≤ y < Height()), one pixelword a pixel.
    std::uint32_t *ScanLine(int y) { return bits_ + static_cast<std::ptrdiff_t>(y) * stride_; }
    const std::uint32_t *ScanLine(int y) const {
        return bits_ + static_cast<std::ptrdiff_t>(y) * stride_;
    }

  private:
    friend class TImage;
    friend class TBitmap;
    // White, width × height pixels; no pixels when either is 0 or less.
    TCanvas(int width, int height);
    std::uint32_t *bits_ = nullptr; // owned; rows of stride_ words
    std::ptrdiff_t stride_ = 0;
    int width_ = 0;
    int height_ = 0;
};

// A picture off the screen: a canvas of its own, white at first, shown
// nowhere (the program's icon is drawn on one at build time).
class TBitmap {
  public:
    TBitmap(int width, int height) : canvas_(width, height) {}
    TCanvas &Canvas() { return canvas_; }
    const TCanvas &Canvas() const { return canvas_; }

  private:
    TCanvas canvas_;
};
