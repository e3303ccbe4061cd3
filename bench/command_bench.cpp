// One command as the player gives it, "q" (wait), on a mission started with
// the default settings (view 61, level 22, 7 actors, walls 20%): the field
// locks, empties itself and repaints around the player, the six computer
// actors take their turns, and the view is repainted again. "floors" is its
// time over the floor of filling the bitmap once.
#include "bench/benchsupport.h"
#include "world/world.h"

#include <algorithm>
#include <memory>

namespace {

// The part of the world a few turns change: the level's cells and the
// placed actors. Put back before every command, so each one meets the same
// mission and nobody wears down or dies however long the benchmark runs.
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

void waitcommand(benchmark::State &state) {
    BenchWindow window;
    TForm1 &form = *window.form;
    form.Panel1Click(&form.Panel1);
    const auto snapshot = std::make_unique<MissionSnapshot>();
    FloorRatio floors(form.gamescreen.Canvas());
    floors.start();
    for (auto _ : state) {
        snapshot->restore();
        form.userinput.SetText("q");
    }
    floors.stop(state);
    if (!form.userinput.Text().empty() || actors[playeractor].hp <= 0)
        state.SkipWithError("the command was not applied");
}
BENCHMARK(waitcommand)->Unit(benchmark::kMicrosecond);

} // namespace
