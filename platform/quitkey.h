#pragma once
// Ctrl+Q, the desktop's Quit key, ends the program from any of its windows:
// the settings screen, the mission, a message box, after the player's death.
// The key reaches no control, so it types nothing and runs no command.
//
// Pressed while a message box is open, the box closes and returns; the event
// handler that opened it then runs on to its end without opening another box
// (the game goes on in memory only), and the program ends with status 0 once
// the handler is done.

// Watches the keyboard of the whole program; once per desktop connection.
void installquitkey();

// Whether the player has pressed the Quit key: no message box opens after it.
bool leaving();

// Each backend's key watcher says so when the key is pressed
// (platform/qt/quitkey.cpp, platform/win32/quitkey.cpp).
void quitkeypressed();
// Drops the request to end the program that the key left for the main loop,
// where the desktop keeps one (Windows' quit message); for the tests, which
// run no main loop and go on after the key.
void forgetquitrequest();
