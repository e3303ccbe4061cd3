#pragma once
// An image's bitmap and the drawing on it. The pixel memory is one 32-bit
// pixelword a pixel (see colour.h), row after row.
#include "platform/colour.h"

#include <cstddef>
#include <cstdint>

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

// Four pixels, the unit the pixel writers below store.
typedef std::uint32_t pixelquad __attribute__((vector_size(16)));

// Four pixels loaded from, or stored to, pixel memory in one vector move.
// The types the moves go through may alias the pixel words; one is aligned
// to a pixel alone. (A memcpy of a pixelquad is one move with GCC on Linux,
// but two eight-byte moves through general registers in the MinGW-w64
// build.)
typedef std::uint32_t pixelquadat __attribute__((vector_size(16), may_alias, aligned(4)));
typedef std::uint32_t pixelquadaligned __attribute__((vector_size(16), may_alias));
inline pixelquad loadquad(const std::uint32_t *from) {
    return *reinterpret_cast<const pixelquadat *>(from);
}
inline void storequad(std::uint32_t *to, pixelquad four) {
    *reinterpret_cast<pixelquadat *>(to) = four;
}
// The same at a 16-byte boundary.
inline void storealignedquad(std::uint32_t *to, pixelquad four) {
    *reinterpret_cast<pixelquadaligned *>(to) = four;
}

// Writes count pixels from first on, four pixels a store: the four from
// pixel i on are quadat(i). A store that straddles two cache lines costs
// about twice one that does not, so after a first store at `first` the
// stores start on the next 16-byte boundary, a cache line's four at a time
// while they fill one; the last store overlaps the one before it when the
// count leaves a remainder. Needs a count of at least four.
template <class Quad>
inline void storepixels(std::uint32_t *first, std::size_t count, Quad quadat) {
    const auto store = [&](std::size_t i, bool aligned) {
        if (aligned)
            storealignedquad(first + i, quadat(i));
        else
            storequad(first + i, quadat(i));
    };
    store(0, false);
    const auto misaligned = reinterpret_cast<std::uintptr_t>(first) % sizeof(pixelquad);
    std::size_t i = (sizeof(pixelquad) - misaligned) % sizeof(pixelquad) / sizeof *first;
    for (; i + 16 <= count; i += 16) {
        store(i, true);
        store(i + 4, true);
        store(i + 8, true);
        store(i + 12, true);
    }
    for (; i + 4 <= count; i += 4)
        store(i, true);
    if (i < count) store(count - 4, false);
}

// Writes `word` into count pixels from first on.
inline void fillpixels(std::uint32_t *first, std::size_t count, std::uint32_t word) {
    if (count < 4) {
        for (std::size_t i = 0; i < count; ++i)
            first[i] = word;
        return;
    }
    const pixelquad four = {word, word, word, word};
    storepixels(first, count, [&](std::size_t) { return four; });
}

// Copies count pixels from `from` to `to` (which do not overlap).
inline void copypixels(std::uint32_t *to, const std::uint32_t *from, std::size_t count) {
    if (count < 4) {
        for (std::size_t i = 0; i < count; ++i)
            to[i] = from[i];
        return;
    }
    storepixels(to, count, [&](std::size_t i) { return loadquad(from + i); });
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
