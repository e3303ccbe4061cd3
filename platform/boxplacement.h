#pragma once
// Where a message box stands: beside the picture the program shows, so that
// the picture it announces stays in sight. The rule alone, on plain
// rectangles of desktop pixels, for every backend to share; each backend
// measures the box, the picture and the screen, and moves its box.

// Left, top, width and height in desktop pixels; a rectangle without width
// or height is none.
struct boxrect {
    int left = 0, top = 0, width = 0, height = 0;
    bool none() const { return width <= 0 || height <= 0; }
};

// A box (its geometry as proposed) moved beside the picture: its left edge
// just right of the picture, or else its right edge just left of it, top
// edges level. A box beside which neither side has room, or one with no
// picture, stays where it is proposed. Then it is moved the least that keeps
// it on the screen (top-left first when larger than it).
boxrect placebox(const boxrect &box, const boxrect &picture, const boxrect &screen);
