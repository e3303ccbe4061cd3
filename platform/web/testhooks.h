#pragma once
// Hooks of the browser's backend for the checks alone: the program never
// calls them (the ones every backend provides: platform/backend/testhooks.h).

#include <functional>

// Runs `opened` on every real message box once it is open and placed,
// where the program would wait for the player: a check reads the box there
// and dismisses it, so the program runs on at once. The program's wait
// hands control back to the browser, which a check that runs from start to
// end without it cannot do. An empty function ends the watch.
void watchrealboxes(std::function<void()> opened);
