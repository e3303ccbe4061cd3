#pragma once
// Rectangles on the desktop: in the desktop's pixels, the right and bottom
// edges just outside the rectangle.

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    // No area and no place: what stands for "no picture".
    bool IsNull() const { return Left == Right && Top == Bottom; }
};

// A point: a place in pixels.
struct TPoint {
    int X = 0;
    int Y = 0;
};
