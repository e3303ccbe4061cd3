#include "render/spriterun.h"

#include <algorithm>

namespace {

// The bit of a facing in a run's facings: a direction code's own bit, and
// for any other facing the top bit, which only anyfacing holds.
std::uint8_t facingbit(std::int32_t facing) {
    static_assert((anyfacing & 0x80) != 0 &&
                  ((facesup | facesright | facesdown | facesleft) & 0x80) == 0);
    return facing >= dirup && facing <= dirleft ? static_cast<std::uint8_t>(1u << facing) : 0x80;
}

} // namespace

void paintruns(TCanvas &canvas, std::span<const spriterun> runs, std::int32_t grade,
               std::int32_t facing, std::int32_t X, std::int32_t Y, TColor own) {
    // A cell wholly inside the bitmap takes its runs unclipped.
    const bool inside = X >= 0 && Y >= 0 && std::int64_t{X} + spritecell <= canvas.Width() &&
                        std::int64_t{Y} + spritecell <= canvas.Height();
    const std::uint8_t bit = facingbit(facing);
    for (const spriterun &run : runs) {
        if (grade < run.grade || (run.facings & bit) == 0) continue;
        const TColor colour = run.paint == ink::black ? clBlack : own;
        if (inside) {
            std::uint32_t *const first = canvas.ScanLine(Y + run.row) + X + run.first;
            const int count = std::max(run.last - run.first + 1, 0);
            fillpixels(first, static_cast<std::size_t>(count), pixelword(colour));
            continue;
        }
        const std::int64_t left = std::int64_t{X} + run.first;
        const std::int64_t top = std::int64_t{Y} + run.row;
        canvas.FillBlock(left, top, left + (run.last - run.first) + 1, top + 1, colour);
    }
}
