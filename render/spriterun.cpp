#include "render/spriterun.h"

#include <algorithm>

namespace {

bool facesway(std::uint8_t facings, std::int32_t facing) {
    if (facings == anyfacing) return true;
    return facing >= dirup && facing <= dirleft && (facings & (1u << facing)) != 0;
}

} // namespace

void paintruns(TCanvas &canvas, std::span<const spriterun> runs, std::int32_t grade,
               std::int32_t facing, std::int32_t X, std::int32_t Y, TColor own) {
    // A cell wholly inside the bitmap takes its runs unclipped.
    const bool inside = X >= 0 && Y >= 0 && std::int64_t{X} + spritecell <= canvas.Width() &&
                        std::int64_t{Y} + spritecell <= canvas.Height();
    for (const spriterun &run : runs) {
        if (grade < run.grade || !facesway(run.facings, facing)) continue;
        const TColor colour = run.paint == ink::black ? clBlack : own;
        if (inside) {
            std::uint32_t *const first = canvas.ScanLine(Y + run.row) + X + run.first;
            std::fill_n(first, std::max(run.last - run.first + 1, 0), pixelword(colour));
            continue;
        }
        const std::int64_t left = std::int64_t{X} + run.first;
        const std::int64_t top = std::int64_t{Y} + run.row;
        canvas.FillBlock(left, top, left + (run.last - run.first) + 1, top + 1, colour);
    }
}
