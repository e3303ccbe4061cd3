#pragma once
// Pictures as data: a picture is a list of runs, painted in list order, so a
// later run lies over an earlier one. Offsets are pixels of an 11 × 11 cell
// and do not scale with the cell size.
#include "platform/controls.h"
#include "world/world.h"

#include <cstdint>
#include <limits>
#include <span>

// The facings a run belongs to: one bit a direction code, or all of them
// (also for a facing outside 1 … 4).
constexpr std::uint8_t facesup = 1 << dirup, facesright = 1 << dirright, facesdown = 1 << dirdown,
                       facesleft = 1 << dirleft;
constexpr std::uint8_t anyfacing = 0xFF;
constexpr std::int32_t anygrade = std::numeric_limits<std::int32_t>::min();

// Every picture keeps to the spritecell × spritecell pixels of its cell.
constexpr std::int32_t spritecell = 11;

// The ink of a run: own, the colour the picture is painted in, or black.
enum class ink : std::uint8_t { own, black };

// Columns first … last of one row of the cell (0 … 10 each).
struct spriterun {
    std::int8_t row, first, last;
    ink paint = ink::own;
    std::uint8_t facings = anyfacing;
    std::int32_t grade = anygrade; // painted from this helmet grade on
};

// Paints the runs that belong to this grade and facing at the cell whose
// top-left pixel is (X, Y); each run is clipped to the bitmap once.
void paintruns(TCanvas &canvas, std::span<const spriterun> runs, std::int32_t grade,
               std::int32_t facing, std::int32_t X, std::int32_t Y, TColor own);
