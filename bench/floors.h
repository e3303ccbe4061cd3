#pragma once
// The floors every figure is measured against: the least its work can cost
// on this machine, done without the game.
#include "platform/canvas.h"

#include <cstddef>
#include <memory>

// One memset over the whole pixel memory of the bitmap: every pixel written
// once. Alternates between two byte values, so no write is skipped. The C
// library's memset, compiled for the build: glibc's on Linux, the MinGW-w64
// runtime's under Wine, the one Emscripten compiles to WebAssembly (eight
// bytes a store) in the browser.
void memsetfloor(TCanvas &canvas);
// The same over any memory.
void memsetbits(void *first, std::size_t bytes);

#ifdef __EMSCRIPTEN__
// The browser's own fill over the same memory: one WebAssembly memory.fill
// (bulk memory), which the engine carries out natively, as fast as the
// machine fills memory. The least a page can spend on a bitmap.
void enginefillfloor(TCanvas &canvas);
void enginefillbits(void *first, std::size_t bytes);
#endif

// A bare window of a given size, of the build's desktop, that shows a bitmap
// of its own size the way the game's view does, with no game around it
// (bench/qt/, bench/win32/, bench/web/).
class BareView {
  public:
    BareView(int width, int height);
    ~BareView();
    BareView(const BareView &) = delete;
    BareView &operator=(const BareView &) = delete;

    // The bitmap memset, then put on the screen at once: one frame shown at
    // its least.
    void frame();

    // What the floor is, for the table.
    static const char *described();

  private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};
