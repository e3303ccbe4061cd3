#pragma once
// Pictures painted straight onto a canvas rather than through the window.
#include "platform/canvas.h"

#include <cstdint>

// The creature's body with its face, yellow, at the cell whose top-left
// pixel is (X, Y), looking to facing.
void paintchipchip(TCanvas &canvas, std::int32_t facing, std::int32_t X, std::int32_t Y);
// The helmet's grades: each from 2 on adds its steps to those below, so a
// grade below 1 looks like 1 and one above helmetgrades like helmetgrades.
constexpr std::int32_t helmetgrades = 4;
// The helmet of a grade (1 … 4) in a team's colour over the body.
void painthelmet(TCanvas &canvas, std::int32_t grade, TColor colour, std::int32_t facing,
                 std::int32_t X, std::int32_t Y);
// The splash a dead actor leaves, red.
void paintbloodsplash(TCanvas &canvas, std::int32_t X, std::int32_t Y);
// The white mark of an actor with a trait above 5, on row 2 of the cell on
// the side it looks to; none from behind.
void paintwhitemark(TCanvas &canvas, std::int32_t facing, std::int32_t X, std::int32_t Y);
