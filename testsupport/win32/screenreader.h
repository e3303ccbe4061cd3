#pragma once
// What a screen reader on Windows reads of the game's windows: the object a
// window hands out for its client area (AccessibleObjectFromWindow), asked
// for its name, its role, its children (walked as a reader walks them) and
// its window, beside what Windows' own object for the same window tells. It
// names no Windows type, so any test may include it.
#include "platform/controls.h"

#include <string>
#include <vector>

struct screenreading {
    std::string window;      // the window's class and text, to say which it is
    bool answered = false;   // the window handed out an object
    std::string name;        // empty when it has none
    std::string description; // empty when it has none
    long role = 0;           // a ROLE_SYSTEM_ number, as the object tells it
    long standardrole = 0;   // as Windows' own object tells it
    long children = -1;      // -1 when they cannot be walked
    long standardchildren = -1;
    bool toldwindow = false; // the object tells the window it belongs to
};

screenreading readforscreenreader(const TControl &control);
// The control's window and every window inside it, each before its own.
std::vector<screenreading> readwindowtree(const TControl &control);
