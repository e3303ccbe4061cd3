#pragma once
// For tests only: forget that the Quit key was pressed, so the next test
// shows its message boxes again.
void stayafterquitkey();
