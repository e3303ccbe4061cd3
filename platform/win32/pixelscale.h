#pragma once
// Screen pixels a game pixel, a whole number: sizes and positions the game
// gives are multiplied by it, and the picture drawn that many times larger.
// Taken from the desktop's density as the program starts (the checks may
// set it apart: platform/backend/testhooks.h).

namespace win32 {

int pixelscale();

} // namespace win32
