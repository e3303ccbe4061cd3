#pragma once
// The browser's side of a control: its element on the page, which knows it
// by this handle's address, and what the program asked of it that the page
// does not hold. Only the browser backend and its test support see this file.
#include "platform/web/page.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TCanvas;

struct TControlHandle {
    // Makes the element, inside the parent's (on the page for a window).
    TControlHandle(pagekind shownas, const TControlHandle *within)
        : kind(shownas), parent(within), shown(shownas != pagekind::window) {
        page_make(static_cast<int>(kind), this, parent);
    }
    ~TControlHandle() { page_destroy(this); }
    TControlHandle(const TControlHandle &) = delete;
    TControlHandle &operator=(const TControlHandle &) = delete;

    pagekind kind;
    const TControlHandle *parent; // nullptr for a window
    // Shown by the program (a window only once it is shown); the page shows
    // it when it and every control it lies in are.
    bool shown;
    // An image's picture painted while the page did not show it: copied to
    // the page once it does.
    bool stale = false;
    const TCanvas *canvas = nullptr; // an image's, once made (showcanvas)
    // An image's picture as the page takes it (TImage::Refresh).
    std::vector<std::uint32_t> pagepixels;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool enabled = true;
    bool readonly = false;
    bool unseen = false;                   // a label out of sight, kept from a screen reader
    const TControlHandle *names = nullptr; // the field a label names
    // What the page's events run: a click on a panel or an image, the
    // player's change of a field's text, Return in a field.
    std::function<void()> clicked;
    std::function<void()> changed;
    // Return in a field: clicks the window's default panel, if any.
    std::function<void()> returned;
};
