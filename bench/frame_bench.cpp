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
// screen. Beside the ratio, the frame's own time in microseconds, for a
// comparison of two builds run one after the other.
void paintonly(Repetition &repetition, int screensize, int level, int actorcount) {
    BenchWindow window;
    window.startmission(screensize, level, actorcount);
    TForm1 &form = *window.form;
    form.missionpanel.Hide();
    TCanvas &canvas = form.gamescreen.Canvas();
    PairTiming pair;
    while (repetition.next())
        pair.turn([&] { memsetfloor(canvas); }, [&] { form.drawgamescreen(); });
    pair.report(repetition);
    repetition.set("microseconds", pair.figuremicroseconds());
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

// The browser's goals: every view painted within twice its floor, a fill in
// WebAssembly; put on the page within 1.5 times a bare canvas's. The
// desktops' goals are the view's own.
#ifdef __EMSCRIPTEN__
constexpr bool inbrowser = true;
#else
constexpr bool inbrowser = false;
#endif
constexpr double paintinggoal(double desktop) {
    return inbrowser ? 2.0 : desktop;
}
constexpr double showngoal = inbrowser ? 1.5 : 1.2;

} // namespace

void addframerows() {
    const std::string memset = "one `memset` of the same bitmap";
    const std::string bare = BareView::described();
    addrows("defaultframe", defaultframe,
            {{"ratio", "one frame, default mission (view 61, level 22, 7 actors), painting only",
              memset, paintinggoal(1.5)},
             {"microseconds", "the same frame's own time", "—", 0, " µs"}});
    addrows("largeview", largeview, {{"ratio", "one frame, view 99", memset, paintinggoal(1.25)}});
    addrows("crowdedlevel", crowdedlevel,
            {{"ratio", "one frame, level 99 with 999 actors, view 61", memset, paintinggoal(2.5)}});
    addrows("shownframe", shownframe,
            {{"ratio", "one frame put on the screen (paint + `Refresh`)", bare, showngoal}});
    addrows("waitcommand", waitcommand,
            {{"ratio",
              "one \"q\" (apply, nested repaint, the computer actors' turns, final repaint), "
              "default mission",
              "two × (" + bare + ")", 1.5}});
}
