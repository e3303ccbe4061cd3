#pragma once
// Hooks of the Win32 backend for the checks alone: the program never calls
// them (the ones every backend provides: platform/backend/testhooks.h).

// The Windows desktop's density in dots an inch (96 or more), which the
// program otherwise takes from the desktop as it starts: set by the checks
// to see a dense desktop's scaling on any desktop, before they make the
// controls it applies to.
void setdesktopdpi(int dpi);
