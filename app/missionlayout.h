#pragma once
#include "app/form1.h"

// Sizes the mission layout from screencells: the view (which makes its
// bitmap), the panel around it, the log beside it, the window around both,
// and the command field out of sight. Every size is read back from the
// control it was set on.
void layoutmission(TForm1 &form);

// Moves the window to its place in a mission, near the screen's top left
// corner, as Begin Mission does.
void placemissionwindow(TForm1 &form);
