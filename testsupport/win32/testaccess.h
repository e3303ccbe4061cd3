#pragma once
// For the test support on the Windows desktop only: the window behind a
// control, to send it real messages and to read what Windows shows. The game
// itself never reaches below its controls. Tests of the game's behaviour go
// through the test driver (testsupport/testdriver.h) instead.
#include "platform/controls.h"
#include "platform/win32/controlhandle.h"

#include <windows.h>

struct controlaccess {
    static HWND window(const TControl &control) { return control.handle().window; }
};
