#pragma once
// Hooks for the checks alone: the program never calls them. These every
// backend provides; a backend's own are in its folder (testhooks.h there).

// Forgets that the Quit key was pressed, and the desktop's request to end
// the program that it left behind, so a check goes on after the key as if it
// had never been pressed: its boxes open again, its keys arrive.
void resetquitkey();
