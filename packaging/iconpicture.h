#pragma once
// The program's icon as pixels, for the desktops' icon files: a creature as
// the game paints it (body facing down, green helmet of grade 3), cut to the
// square around it and scaled by whole pixels, nearest neighbour, to a size.
#include <cstdint>
#include <vector>

// size × size words 0xAARRGGBB, row after row from the top; 0 is clear.
std::vector<std::uint32_t> iconpixels(int size);
