// Frames and one command on missions started as the player starts them
// (fixed seed), each timed in turns with its floor.
#include "bench/benchrows.h"
#include "bench/benchsupport.h"
#include "bench/floors.h"
#include "bench/pairtiming.h"
#include "bench/table.h"
#include "world/world.h"

#include <algorithm>
#include <memory>

namespace {

// The painting alone: the view is hidden, so its refresh puts nothing on
// screen.
void paintonly(benchmark::State &state, int screensize, int level, int actorcount) {
    BenchWindow window;
    window.startmission(screensize, level, actorcount);
    TForm1 &form = *window.form;
    form.missionpanel.Hide();
    TCanvas &canvas = form.gamescreen.Canvas();
    PairTiming pair;
    for (auto _ : state)
        pair.turn([&] { memsetfloor(canvas); }, [&] { form.drawgamescreen(); });
    pair.report(state);
}

void defaultframe(benchmark::State &state) {
    paintonly(state, 61, 22, 7);
}
void largeview(benchmark::State &state) {
    paintonly(state, 99, 22, 7);
}
void crowdedlevel(benchmark::State &state) {
    paintonly(state, 61, 99, 999);
}

// The painting and the refresh that puts the frame on screen.
void shownframe(benchmark::State &state) {
    BenchWindow window;
    window.startmission(61, 22, 7);
    TForm1 &form = *window.form;
    BareView bare(form.gamescreen.Width(), form.gamescreen.Height());
    PairTiming pair;
    for (auto _ : state)
        pair.turn([&] { bare.frame(); }, [&] { form.drawgamescreen(); });
    pair.report(state);
}

// The part of the world a few turns change: the level's cells and the
// placed actors. Put back before every command, untimed, so each one meets
// the same mission and nobody wears down or dies however long it runs.
class MissionSnapshot {
  public:
    MissionSnapshot() {
        for (int x = 0; x <= levelsize; ++x)
            std::copy_n(levelgrid[x], levelsize + 1, cells_[x]);
        std::copy_n(actors, actorcount + 1, actors_);
    }
    void restore() const {
        for (int x = 0; x <= levelsize; ++x)
            std::copy_n(cells_[x], levelsize + 1, levelgrid[x]);
        std::copy_n(actors_, actorcount + 1, actors);
    }

  private:
    TCell cells_[gridsize][gridsize];
    TActor actors_[actorslots];
};

// "q" as the player types it: the field locks, empties itself and repaints
// around the player, the computer actors take their turns, the view is
// repainted again.
void waitcommand(benchmark::State &state) {
    BenchWindow window;
    window.startmission(61, 22, 7);
    TForm1 &form = *window.form;
    const auto snapshot = std::make_unique<MissionSnapshot>();
    BareView bare(form.gamescreen.Width(), form.gamescreen.Height());
    PairTiming pair;
    for (auto _ : state) {
        snapshot->restore();
        pair.turn(
            [&] {
                bare.frame();
                bare.frame();
            },
            [&] { form.userinput.SetText("q"); });
    }
    pair.report(state);
    if (!form.userinput.Text().empty() || actors[playeractor].hp <= 0)
        state.SkipWithError("the command was not applied");
}

} // namespace

void addframerows() {
    const std::string memset = "one `memset` of the same bitmap";
    const std::string bare = "`memset` + repaint of a bare opaque widget of the same size";
    addrows("defaultframe", defaultframe,
            {{"ratio", "one frame, default mission (view 61, level 22, 7 actors), painting only",
              memset, 1.5}});
    addrows("largeview", largeview, {{"ratio", "one frame, view 99", memset, 1.25}});
    addrows("crowdedlevel", crowdedlevel,
            {{"ratio", "one frame, level 99 with 999 actors, view 61", memset, 2.5}});
    addrows("shownframe", shownframe,
            {{"ratio", "one frame put on the screen (paint + `Refresh`)", bare, 1.2}});
    addrows("waitcommand", waitcommand,
            {{"ratio",
              "one \"q\" (apply, nested repaint, the computer actors' turns, final repaint), "
              "default mission",
              "two × (" + bare + ")", 1.5}});
}
