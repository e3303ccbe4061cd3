#pragma once
// The floors every figure is measured against: the least its work can cost
// on this machine, done without the game.
#include "platform/canvas.h"

#include <memory>

class QWidget;

// One memset over the whole pixel memory of the bitmap: every pixel written
// once. Alternates between two byte values, so no write is skipped.
void memsetfloor(TCanvas &canvas);

// A bare opaque top-level widget of a given size that shows a bitmap of its
// own size the way the game's view does (one drawImage, no smoothing), on
// the offscreen screen.
class BareView {
  public:
    BareView(int width, int height);
    ~BareView();
    BareView(const BareView &) = delete;
    BareView &operator=(const BareView &) = delete;

    // The bitmap memset, then the widget repainted at once: one frame put on
    // the screen at its least.
    void frame();

  private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};
