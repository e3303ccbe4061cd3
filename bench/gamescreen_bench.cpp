// The painter at the default view (61 cells of 11 pixels) over a level of
// size 22 with 7 actors, two of them dead, against the floor of filling the
// bitmap once. "floors" is the painter's time over the floor's.
#include "bench/benchsupport.h"
#include "world/world.h"

#include <tuple>

namespace {

constexpr std::int32_t defaultcells = 61, defaultlevel = 22;

// The mission layout of the default view, without building a level: the
// view is sized before its bitmap is made and shown when `shown`, so the
// refresh repaints it on the (offscreen) screen.
TCanvas &layoutview(TForm1 &form, bool shown) {
    screencells = defaultcells;
    form.SetBounds(50, 50, tilesize * screencells + 203, tilesize * screencells + 2);
    form.missionpanel.SetBounds(1, 1, tilesize * screencells, tilesize * screencells);
    form.gamescreen.SetBounds(0, 0, tilesize * screencells, tilesize * screencells);
    form.missionpanel.SetVisible(shown);
    return form.gamescreen.Canvas();
}

// A walled level with one wall in five inside, actors of both teams with
// every facing, helmet grade and trait range, and two corpses, one of them
// under a living actor. The view is centred on the player.
void buildlevel() {
    resetworld();
    levelsize = defaultlevel;
    for (int x = 0; x <= levelsize; ++x)
        for (int y = 0; y <= levelsize; ++y) {
            const bool border = x == 0 || y == 0 || x == levelsize || y == levelsize;
            levelgrid[x][y].wall = border || Random(5) == 0 ? 1 : 0;
        }
    struct placing {
        int x, y, facing, helmet, team, trait;
        bool dead;
    };
    const placing placings[] = {
        {11, 11, dirup, 4, 1, 7, false},   {12, 11, dirright, 3, 2, 2, false},
        {5, 5, dirdown, 2, 1, 9, false},   {17, 6, dirleft, 1, 2, 11, false},
        {8, 16, dirdown, 4, 2, 0, false},  {8, 16, dirleft, 2, 1, 3, true},
        {15, 15, dirright, 3, 1, 6, true},
    };
    actorcount = 0;
    for (const placing &p : placings) {
        const int id = ++actorcount;
        TActor &actor = actors[id];
        actor.present = longtrue;
        std::tie(actor.x, actor.y, actor.facing, actor.helmet, actor.team, actor.trait) =
            std::tuple(p.x, p.y, p.facing, p.helmet, p.team, p.trait);
        if (p.dead) {
            actor.state = dead;
            actor.hp = -3;
        }
        TCell &cell = levelgrid[p.x][p.y];
        cell.wall = 0;
        int slot = 0;
        while (cell.occupants[slot] != 0)
            ++slot;
        cell.occupants[slot] = id;
    }
    playeractor = 1;
    actors[playeractor].hp = 64;
    viewx = actors[playeractor].x;
    viewy = actors[playeractor].y;
}

void fillbitmap(benchmark::State &state) {
    BenchWindow window;
    TCanvas &canvas = layoutview(*window.form, false);
    int turn = 0;
    for (auto _ : state)
        fillfloor(canvas, ++turn % 2 == 0 ? clBlack : clWhite);
}
BENCHMARK(fillbitmap)->Unit(benchmark::kMicrosecond);

// shown 0: the painting alone (the hidden view's refresh does nothing);
// shown 1: with the refresh that puts the picture on screen.
void drawgamescreen(benchmark::State &state) {
    BenchWindow window;
    TCanvas &canvas = layoutview(*window.form, state.range(0) != 0);
    buildlevel();
    FloorRatio floors(canvas);
    floors.start();
    for (auto _ : state)
        window.form->drawgamescreen();
    floors.stop(state);
}
BENCHMARK(drawgamescreen)->ArgName("shown")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
