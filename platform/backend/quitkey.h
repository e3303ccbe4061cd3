#pragma once
// Ctrl+Q, the desktop's Quit key, ends the program from any of its windows:
// the settings screen, the mission, a message box, after the player's death.
// The key reaches no control, so it types nothing and runs no command.
//
// Pressed while a message box is open, the box closes and returns; the event
// handler that opened it then runs on to its end without opening another box
// (the game goes on in memory only), and the program ends with status 0 once
// the handler is done. Each backend watches for the key (installquitkey,
// platform/backend/backend.h); the flag it sets is kept here, once.

// Marks the Quit key as pressed: no real message box opens after it.
void notequitkey();

// Whether the player has pressed the Quit key.
bool leaving();
