// Continuing a kept mission: the whole recording replayed at once, as
// --continue does before the player gets the keyboard back, timed in turns
// with the painting it cannot do without. (Comparing every picture, as
// --replay-check does, costs some 80 times that floor on Linux with the
// default view: each comparison hashes the whole view a byte at a time.)
#include "app/recorder.h"
#include "app/replay.h"
#include "bench/benchrows.h"
#include "bench/benchsupport.h"
#include "bench/pairtiming.h"
#include "bench/table.h"
#include "world/world.h"

#include <memory>

namespace {

constexpr std::size_t missionkeys = 10'000;

// A mission of missionkeys keys on the default settings, played in the
// window as the player plays it: turns, steps and waits in a round. Only
// the pictures continuing compares are hashed: hashing all 10,000 would
// hold the browser's page far longer than its runner waits.
recording longmission(TForm1 &form) {
    recording game;
    game.seed = 1;
    game.screensize = "61", game.level = "22", game.actors = "7", game.walls = "20";
    typesettings(form, game);
    clickbegin(form);
    const char *const round[] = {"w", "d", "q", "s", "a", "W", "D", "q", "S", "A"};
    for (std::size_t i = 0; i < missionkeys; ++i) {
        recordedkey key{round[i % std::size(round)]};
        typekey(form, key);
        if (comparedoncontinue(i, missionkeys)) key.picture = viewpicture(form);
        game.keys.push_back(key);
    }
    return game;
}

// The figure: a window made as the program makes it, unseen, and the
// mission replayed in it to its last key, every picture checked. The floor:
// as many frames of the same mission painted.
void continuemission(Repetition &repetition) {
    BenchWindow window;
    const recording game = longmission(*window.form);
    window.form->missionpanel.Hide();
    bool parted = false;
    PairTiming pair;
    while (repetition.next()) {
        pair.turn(
            [&] {
                for (std::size_t i = 0; i < missionkeys; ++i)
                    window.form->drawgamescreen();
            },
            [&] {
                auto form = std::make_unique<TForm1>();
                form->DoCreate();
                parted = parted || replaytolastkey(*form, game).has_value();
            });
    }
    pair.report(repetition);
    repetition.set("milliseconds", pair.figuremicroseconds() / 1000);
    if (parted) repetition.fail("the replay parted from the mission played");
}

} // namespace

void addcontinuerows() {
    addrows("continuemission", continuemission,
            {{"ratio",
              "continuing a 10,000-key mission (default settings): replayed unseen, the "
              "pictures of the first, every 500th and the last key checked",
              "10,000 frames of the same mission, painting only", 3.5},
             {"milliseconds", "the same, its own time: what a player waits", "—", 0, " ms"}},
            5, 1);
}
