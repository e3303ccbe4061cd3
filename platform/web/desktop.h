#pragma once
// The browser backend's connection to the page, and the owner of its C++
// state (the page keeps its own in page.js): made by
// Application.Initialize, ended with the program.
#include "platform/application.h"

#include <functional>

struct TDesktop {
    // The program's connection; nullptr before Initialize.
    static TDesktop *current() { return Application.desktop_.get(); }

    // The program is to end once the event it handles is done: its main
    // window closed, or the Quit key was pressed.
    bool ending = false;
    // The browser runs the program's events (Application.Run). A program of
    // checks never runs them: its Quit key, like its main window's close,
    // ends no run, as on the desktop.
    bool running = false;

    // What a check runs on each real box while it is open, in place of the
    // player (platform/web/testhooks.h).
    std::function<void()> boxwatch;
};

namespace web {

// The Quit key was pressed: no real box opens after it, and the program ends
// once the event it handles is done.
void quitkeypressed();

} // namespace web
