#pragma once
// The desktop's density, as dots an inch: 96 shows one screen pixel a game
// pixel, 144 one and a half, 192 two. Sizes and positions the game gives
// are multiplied by dots / 96 and rounded to the nearest screen pixel, so
// the game's window is as large, beside the desktop's other windows, as
// they are; the picture is drawn that much larger, nearest neighbour.
// Taken from the desktop as the program starts (the checks may set it
// apart: platform/win32/testhooks.h).

#include <algorithm>
#include <limits>

namespace win32 {

// The density with no scaling, and the least one the program scales by:
// a sparser desktop shows the game at its own size.
inline constexpr int plaindpi = 96;

int desktopdpi();

// A length or position in game pixels as screen pixels at `dpi`, the
// nearest (a half away from zero), held to what an int holds. At `dpi` ≥ 96
// two game values never share a screen value, so gamepixels reads each back
// exactly.
constexpr int screenpixels(int game, int dpi) {
    const long long scaled = static_cast<long long>(game) * dpi;
    return static_cast<int>(
        std::clamp<long long>((scaled + (scaled < 0 ? -plaindpi : plaindpi) / 2) / plaindpi,
                              std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Screen pixels at `dpi` as the nearest game pixels.
constexpr int gamepixels(int screen, int dpi) {
    const long long scaled = static_cast<long long>(screen) * plaindpi;
    return static_cast<int>((scaled + (scaled < 0 ? -dpi : dpi) / 2) / dpi);
}

// The fewest game pixels whose screen pixels cover `screen` (≥ 0).
constexpr int gamepixelscovering(int screen, int dpi) {
    return static_cast<int>((static_cast<long long>(screen) * plaindpi + dpi - 1) / dpi);
}

// The same at the desktop's density.
inline int screenpixels(int game) {
    return screenpixels(game, desktopdpi());
}
inline int gamepixels(int screen) {
    return gamepixels(screen, desktopdpi());
}

} // namespace win32
