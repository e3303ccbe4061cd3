#pragma once
// Writes straight into an image's pixel memory. A block is clipped to the
// bitmap once, then its rows are filled without further checks.
#include "platform/controls.h"

#include <cstdint>

// Fills columns left … right − 1 of rows top … bottom − 1 with one colour.
// Whatever lies beyond the bitmap is dropped; an empty block writes nothing.
void fillblock(TCanvas &canvas, std::int64_t left, std::int64_t top, std::int64_t right,
               std::int64_t bottom, TColor colour);
