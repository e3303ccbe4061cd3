#pragma once
// The browser backend's connection to the page, and the owner of its state:
// the C++ side here, the page's side (page.js) by its number, made as the
// program connects and dropped with this object (TApplication::EndDesktop).
// Made by Application.Initialize, ended with the program.
#include "platform/application.h"

#include <functional>

struct TDesktop {
    // The program's connection; nullptr before Initialize.
    static TDesktop *current() { return Application.desktop_.get(); }

    // The page's number for what it keeps of this connection (page_connect).
    int page = 0;

    // The program is to end once the event it handles is done: its main
    // window closed. (The Quit key's press is kept once, by leaving().)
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

// The number of the page's state of the program's connection; 0, which the
// page knows no state by, before the program connects.
inline int connection() {
    const auto *desktop = TApplication::Desktop::current();
    return desktop != nullptr ? desktop->page : 0;
}

} // namespace web
