#pragma once
// The browser's side of a control: its element on the page, which knows it
// by this handle's address, and what the program asked of it that the page
// does not hold. Only the browser backend and its test support see this file.
#include "platform/web/page.h"

#include <cstdint>
#include <vector>

class TCanvas;

struct TControlHandle {
    // Makes the element, inside the parent's (on the page for a window), its
    // events going to the program's connection to the page.
    TControlHandle(int connection, controlkind shownas, const TControlHandle *within)
        : kind(shownas), parent(within), shown(shownas != controlkind::window) {
        page_make(connection, kindname(kind), this, parent);
    }
    ~TControlHandle() { page_destroy(this); }
    TControlHandle(const TControlHandle &) = delete;
    TControlHandle &operator=(const TControlHandle &) = delete;

    controlkind kind;
    const TControlHandle *parent; // nullptr for a window
    // Shown by the program (a window only once it is shown); the page shows
    // it when it and every control it lies in are.
    bool shown;
    // An image's picture painted while the page did not show it: copied to
    // the page once it does.
    bool stale = false;
    const TCanvas *canvas = nullptr; // an image's, once made (showcanvas)
    // An image's picture as the page takes it (repaint).
    std::vector<std::uint32_t> pagepixels;
    bool unseen = false;                   // a label out of sight, kept from a screen reader
    const TControlHandle *names = nullptr; // the field a label names
};
