#pragma once
// One fuzzed mission, drawn from its seed alone: the four settings as typed
// and the keystrokes and clicks that follow. The same seed gives the same
// plan, and (with the game's draws seeded from it too) the same game.
#include "testsupport/missionstart.h"
#include "testsupport/testdriver.h"

#include <cstdint>
#include <string>
#include <vector>

// What the player does next: a key pressed and released in the focused
// control, or a click on the view or on the log.
struct keystroke {
    enum kind { key, clickview, clicklog } what;
    testkey pressed;   // for a key: which one (testsupport/testdriver.h)
    std::string typed; // for a character key or text only: the text it types, UTF-8
    int x, y;          // for a click: the point within the control, 0 … 9999
};

struct missionplan {
    missionsettings settings;
    std::vector<keystroke> keys;
};

// Level 0 … 99, actors 0 … 999, walls −10 … 110 or now and then text that is
// no number, view 1 … maxview (at most 99, the largest the game accepts).
// A view up to 12 takes `keystrokes` keys; a larger one fewer (keysforview).
missionplan planmission(std::uint64_t seed, int keystrokes, int maxview);

// The keys a mission of this view takes when a view up to 12 takes
// `keystrokes`: every keystroke repaints the whole view, so beyond 12 the
// count falls as a keystroke's cost rises with the view's area, and a
// mission of any view costs about what one of view 12 does (a third of the
// keys at view 99).
int keysforview(int keystrokes, int view);

// "view 7, level 31, actors 240, walls '12'"
std::string describe(const missionsettings &settings);
// "'w'", "Backspace", "click on the view at 3,4", …
std::string describe(const keystroke &k);
