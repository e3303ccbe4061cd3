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

#ifdef __EMSCRIPTEN__
constexpr bool inbrowser = true;
#else
constexpr bool inbrowser = false;
#endif

// The actors the view shows: those placed, alive or dead, in its cells. For
// a view of an odd number of cells, whose centre cell lies in its middle.
int actorsinview() {
    const std::int32_t half = (screencells - 1) / 2;
    const auto seen = [&](std::int32_t at, std::int32_t centre) {
        return at >= centre - half && at <= centre + half;
    };
    int shown = 0;
    for (int id = 1; id <= actorcount; ++id) {
        const TActor &actor = actors[id];
        if (actor.present && (actor.state == alive || actor.state == dead) &&
            seen(actor.x, viewx) && seen(actor.y, viewy))
            ++shown;
    }
    return shown;
}

// The painting alone: the view is hidden, so its refresh puts nothing on
// screen. Beside the ratio, the frame's own time in microseconds, for a
// comparison of two builds run one after the other, and the actors in
// sight. In the browser a second floor is timed in the same turns: the
// engine's own fill of the bitmap (memory.fill).
void paintonly(Repetition &repetition, int screensize, int level, int actorcount) {
    BenchWindow window;
    window.startmission(screensize, level, actorcount);
    TForm1 &form = *window.form;
    form.missionpanel.Hide();
    TCanvas &canvas = form.gamescreen.Canvas();
    PairTiming pair;
    while (repetition.next()) {
#ifdef __EMSCRIPTEN__
        pair.turn([&] { memsetfloor(canvas); }, [&] { enginefillfloor(canvas); },
                  [&] { form.drawgamescreen(); });
#else
        pair.turn([&] { memsetfloor(canvas); }, [&] { form.drawgamescreen(); });
#endif
    }
    pair.report(repetition);
    if (inbrowser) pair.reportsecond(repetition, "overfill");
    repetition.set("microseconds", pair.figuremicroseconds());
    repetition.set("actors", actorsinview());
}

void defaultframe(Repetition &repetition) {
    paintonly(repetition, 61, 22, 7);
}
void largeview(Repetition &repetition) {
    paintonly(repetition, 99, 22, 7);
}
void crowdedlevel(Repetition &repetition) {
    paintonly(repetition, 61, 99, 999);
}

// The painting and the refresh that puts the frame on screen.
void shownframe(Repetition &repetition) {
    BenchWindow window;
    window.startmission(61, 22, 7);
    TForm1 &form = *window.form;
    BareView bare(form.gamescreen.Width(), form.gamescreen.Height());
    PairTiming pair;
    while (repetition.next())
        pair.turn([&] { bare.frame(); }, [&] { form.drawgamescreen(); });
    pair.report(repetition);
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
void waitcommand(Repetition &repetition) {
    BenchWindow window;
    window.startmission(61, 22, 7);
    TForm1 &form = *window.form;
    const auto snapshot = std::make_unique<MissionSnapshot>();
    BareView bare(form.gamescreen.Width(), form.gamescreen.Height());
    PairTiming pair;
    while (repetition.next()) {
        snapshot->restore();
        pair.turn(
            [&] {
                bare.frame();
                bare.frame();
            },
            [&] { form.userinput.SetText("q"); });
    }
    pair.report(repetition);
    if (!form.userinput.Text().empty() || actors[playeractor].hp <= 0)
        repetition.fail("the command was not applied");
}

// The browser's goals: every view painted within twice its floor, the C
// library's memset compiled to WebAssembly; put on the page within 1.5
// times a bare canvas's. The desktops' goals are the view's own.
constexpr double paintinggoal(double desktop) {
    return inbrowser ? 2.0 : desktop;
}
constexpr double showngoal = inbrowser ? 1.5 : 1.2;

// A painting row over the C library's memset and, in the browser, over the
// engine's own fill beside it.
tablerow paintingrow(const std::string &figure, double goal) {
    tablerow row{"ratio", figure, "one `memset` of the same bitmap", goal};
    if (inbrowser) {
        row.secondcounter = "overfill";
        row.secondfloor = "one `memory.fill` of the same bitmap";
    }
    return row;
}

} // namespace

void addframerows() {
    const std::string bare = BareView::described();
    addrows("defaultframe", defaultframe,
            {paintingrow("one frame, default mission (view 61, level 22, 7 actors), painting only",
                         paintinggoal(1.5)),
             {"microseconds", "the same frame's own time", "—", 0, " µs"}});
    addrows("largeview", largeview, {paintingrow("one frame, view 99", paintinggoal(1.25))});
    addrows("crowdedlevel", crowdedlevel,
            {paintingrow("one frame, level 99 with 999 actors, view 61", paintinggoal(2.5)),
             {"actors", "the actors the same view shows", "—", 0, ""}});
    addrows("shownframe", shownframe,
            {{"ratio", "one frame put on the screen (paint + `Refresh`)", bare, showngoal}});
    addrows("waitcommand", waitcommand,
            {{"ratio",
              "one \"q\" (apply, nested repaint, the computer actors' turns, final repaint), "
              "default mission",
              "two × (" + bare + ")", 1.5}});
}
