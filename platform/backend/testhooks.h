#pragma once
// Hooks for the checks alone: the program never calls them.

#ifdef __EMSCRIPTEN__
#include <functional>
#endif

// Forgets that the Quit key was pressed, and the desktop's request to end
// the program that it left behind, so a check goes on after the key as if it
// had never been pressed: its boxes open again, its keys arrive.
void resetquitkey();

#ifdef _WIN32
// The Windows desktop's density in dots an inch (96 or more), which the
// program otherwise takes from the desktop as it starts: set by the checks
// to see a dense desktop's scaling on any desktop, before they make the
// controls it applies to.
void setdesktopdpi(int dpi);
#endif

#ifdef __EMSCRIPTEN__
// Runs `opened` on every real message box once it is open and placed,
// where the program would wait for the player: a check reads the box there
// and dismisses it, so the program runs on at once. The program's wait
// hands control back to the browser, which a check that runs from start to
// end without it cannot do. An empty function ends the watch.
void watchrealboxes(std::function<void()> opened);
#endif
