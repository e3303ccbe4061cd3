#pragma once
// Pictures painted straight onto a canvas rather than through the window.
#include "platform/canvas.h"

#include <cstdint>

// The white mark of an actor with a trait above 5, on row 2 of the cell on
// the side it looks to; none from behind.
void paintwhitemark(TCanvas &canvas, std::int32_t facing, std::int32_t X, std::int32_t Y);
