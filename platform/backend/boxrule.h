#pragma once
// Where a message box stands, the rule every backend follows: beside the
// picture the program shows, so that the picture it announces stays in
// sight. Desktop pixels; right and bottom edges excluded.
#include "platform/geometry.h"

// A box (its geometry as proposed) moved beside the picture: its left edge
// just right of the picture, or else its right edge just left of it, top
// edges level. A box beside which neither side has room, or one with no
// picture (a null rectangle), stays where it is proposed. Then it is moved
// the least that keeps it on the screen (top-left first when larger than it).
TRect placebox(const TRect &box, const TRect &picture, const TRect &screen);

// Where a window of that size stands centred on the work area; one larger
// than the area stands at its top left corner, so that the window's own top
// left is on the screen. In the desktop's pixels.
TRect centredon(const TRect &area, int width, int height);

// The picture a box stands beside: the largest image the program shows on
// the screen now, where the backend shows it (shownplace); a null rectangle
// when it shows none.
TRect shownpicture();
