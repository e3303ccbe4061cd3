#pragma once
// For tests only: forget that the Quit key was pressed, so the next test
// shows its message boxes again. Defined beside the Quit key in the platform.
void stayafterquitkey();
