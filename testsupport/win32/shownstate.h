#pragma once
// For the checks of the Win32 backend itself: what Windows holds and shows
// behind the game's controls, read from their windows, in plain types, so
// the tests that read it need no Windows header.
#include "platform/backend/boxrule.h"
#include "platform/controls.h"

#include <cstdint>
#include <string>
#include <vector>

// A control's client area as it stands on the screen, read back from its
// window: one 0xFFRRGGBB word a screen pixel, row after row.
struct screenpixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> words;
    std::uint32_t at(int x, int y) const {
        return words[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                     static_cast<std::size_t>(x)];
    }
};
screenpixels shownpixels(const TControl &control);

// Where the control's window stands, in screen pixels from the top-left
// corner of its main window (which has no frame: its client area).
TRect shownrect(const TControl &control);

// The text the control's window holds.
std::string shownwindowtext(const TControl &control);

// Whether Windows' own keyboard focus is in the control's window (Focused
// says whether the backend means it to be).
bool haswindowsfocus(const TControl &control);
// Windows' keyboard focus moved straight to the control's window, as a click
// or a screen reader would move it, bypassing the backend.
void givewindowsfocus(const TControl &control);
// Another window of the program becomes the active one, then the window of
// `form` again, as when the player switches away and back; false if the
// other window never took the keyboard.
bool switchawayandback(const TForm &form);

// The log as it shows: its lines, the first in sight, how far down the
// newest line's top stands and how tall a line is (in screen pixels), its
// client height and whether it has a scroll bar.
struct logview {
    int lines = 0;
    int firstshown = 0;
    int newesttop = 0;
    int lineheight = 0;
    int height = 0;
    bool scrollbar = false;
};
logview shownlog(const TMemo &log);

// A desktop of `dpi` dots an inch (pixelscale.h) for the controls made
// while it lives; the desktop's own density again when it goes.
class DenseDesktop {
  public:
    explicit DenseDesktop(int dpi);
    ~DenseDesktop();
    DenseDesktop(const DenseDesktop &) = delete;
    DenseDesktop &operator=(const DenseDesktop &) = delete;

  private:
    int before_;
};

// The major version of the common controls the program loads: 6 when its
// manifest asks for them, 5 (the system's own) without one.
int commoncontrolsversion();
// How the program's manifest says it meets the desktop's density, as Windows
// reads it from there ("PerMonitorV2, …"); empty without a manifest.
std::string dpiawareness();
