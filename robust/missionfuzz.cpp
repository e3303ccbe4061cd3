// Whole missions played by random keystrokes through the real window (on
// Qt's offscreen platform, or under Windows' own), sent by the test driver as
// the desktop sends them, with every rule of the world checked after every
// keystroke.
//
// How to call it: robust/fuzzoptions.h. Exits non-zero on any broken rule,
// printing the seed, the settings, the keystroke and the command that
// replays the game.
#include "app/form1.h"
#include "app/recorder.h"
#include "platform/application.h"
#include "platform/random.h"
#include "robust/fuzzoptions.h"
#include "robust/missionplan.h"
#include "robust/startboxes.h"
#include "testsupport/clearworld.h"
#include "testsupport/environment.h"
#include "testsupport/missionstart.h"
#include "testsupport/recordingmessages.h"
#include "testsupport/testdriver.h"
#include "testsupport/worldcheck.h"
#include "world/world.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The game's draws: seeded from the mission's seed, deaf to the clock.
class seededgame : public Pcg32 {
  public:
    explicit seededgame(std::uint64_t seed) : Pcg32(seed) {}
    void seed(std::uint64_t) override {}
};

struct figures {
    long missions = 0, keystrokes = 0, violations = 0, errorboxes = 0, deaths = 0, steps = 0;
    long playboxes = 0;    // boxes shown during play: each one a violation
    long feweststeps = -1; // of a mission the step floor applies to; -1: none
    int largestview = 0;
};

// The step floor: the fewest steps the player's actor must take in a
// mission that it starts alive, with free floor beside it, and ends alive.
// Many missions that start with the player alive take no step at all, and
// rightly: in seeds 1 … 400 (with fewer keys at large views than now), 98
// of 288, 95 of them walled in by walls and actors from the start, 3 killed
// before a step. Over seeds 1 … 1000, with the keys keysforview gives, the
// missions the floor applies to took 2 steps at the fewest (seeds 1 … 50:
// 148). The floor is 1: keys that stop reaching the game leave every such
// mission at none, and fail it.
constexpr long stepfloor = 1;

// Whether a floor cell nobody stands on lies beside the actor.
bool freebeside(const TActor &actor) {
    const int dx[] = {0, 1, 0, -1}, dy[] = {-1, 0, 1, 0};
    for (int way = 0; way < 4; ++way) {
        const int x = actor.x + dx[way], y = actor.y + dy[way];
        if (x >= 0 && y >= 0 && x < levelsize && y < levelsize && levelgrid[x][y].wall == 0 &&
            levelgrid[x][y].occupants[0] == 0)
            return true;
    }
    return false;
}

// A click at the plan's point, a fraction of the control's size; or a key
// where the window's focus is.
void press(TForm1 &form, const keystroke &k) {
    const auto clickin = [&k](TControl &control) {
        testdriver().clickat(control, k.x * std::max(control.Width(), 1) / 10000,
                             k.y * std::max(control.Height(), 1) / 10000);
    };
    switch (k.what) {
    case keystroke::clickview:
        clickin(form.gamescreen);
        return;
    case keystroke::clicklog:
        clickin(form.debugmemo1);
        return;
    case keystroke::key:
        testdriver().keyatfocus(form, {k.pressed, k.typed});
        return;
    }
}

// Plays one mission; returns the number of broken rules found.
long playmission(const fuzzoptions &o, std::uint64_t seed, figures &f) {
    const missionplan plan = planmission(seed, o.keys, o.view);
    clearworld();
    seededgame draws(seed);
    RandomSource *previous = setrandomsource(&draws);
    RecordingMessages boxes;
    long violations = 0;
    const auto fail = [&](const std::string &when, const std::string &problem) {
        ++violations;
        std::printf("VIOLATION in mission seed %llu (%s) %s:\n%s\nreplay: %s\n",
                    static_cast<unsigned long long>(seed), describe(plan.settings).c_str(),
                    when.c_str(), problem.c_str(), replaycommand(o, seed).c_str());
    };
    if (!o.record.empty()) {
        const std::string path = o.record + "/mission-" + std::to_string(seed) + ".qvx";
        std::string error;
        if (!recordinto(path, error)) fail("at mission start", path + " " + error);
        // The window's creation records the seed it is given (the game's
        // draws here take none).
        setenvironment("QUORVEX_SEED", std::to_string(seed));
    }
    {
        TForm1 form;
        form.DoCreate();
        testdriver().show(form);
        beginmission(form, plan.settings);

        // Exactly the boxes of the level's stages, and of too little room
        // for the actors asked, come at the start (robust/startboxes.h).
        const std::vector<RecordingMessages::Shown> expected =
            startboxes(plan.settings, floorforactors());
        if (const std::string problem = startboxesdiffer(expected, boxes.shown); !problem.empty())
            fail("at mission start", problem);
        f.errorboxes += std::count_if(
            boxes.shown.begin(), boxes.shown.end(),
            [](const RecordingMessages::Shown &box) { return box.kind == messagekind::error; });

        // From here on the game shows no box: every step is into an
        // adjacent cell, so even the line-of-sight message cannot arise.
        std::size_t boxesseen = boxes.shown.size();
        const auto boxesduringplay = [&](const std::string &when) {
            for (; boxesseen < boxes.shown.size(); ++boxesseen) {
                const RecordingMessages::Shown &box = boxes.shown[boxesseen];
                ++f.playboxes;
                fail(when, "a box during play, captioned '" + box.caption + "': " + box.text);
            }
        };
        const bool alivestart =
            playeractor >= 1 && playeractor <= actorcount && actors[playeractor].state == alive;
        const bool roomtostep = alivestart && freebeside(actors[playeractor]);
        long steps = 0;

        worldcheck check;
        check.start(form);
        if (const std::string problem = check.after(form); !problem.empty())
            fail("after the mission start", problem);
        for (std::size_t i = 0; i < plan.keys.size() && violations == 0; ++i) {
            const std::int32_t wasx = actors[playeractor].x, wasy = actors[playeractor].y;
            press(form, plan.keys[i]);
            ++f.keystrokes;
            steps += actors[playeractor].x != wasx || actors[playeractor].y != wasy;
            const std::string when = "after keystroke " + std::to_string(i + 1) + " of " +
                                     std::to_string(plan.keys.size()) + " (" +
                                     describe(plan.keys[i]) + ")";
            boxesduringplay(when);
            if (const std::string problem = check.after(form); !problem.empty())
                fail(when, problem);
        }
        f.steps += steps;
        if (roomtostep && actors[playeractor].state == alive) {
            f.feweststeps = f.feweststeps < 0 ? steps : std::min(f.feweststeps, steps);
            if (steps < stepfloor && violations == 0)
                fail("after " + std::to_string(plan.keys.size()) + " keystrokes",
                     "the player's actor, alive throughout with free floor beside it at the "
                     "start, took " +
                         std::to_string(steps) + " steps, fewer than the floor of " +
                         std::to_string(stepfloor));
        }
        f.largestview = std::max(f.largestview, std::atoi(plan.settings.screensize.c_str()));
        for (int id = 1; id <= actorcount; ++id)
            f.deaths += actors[id].state == dead;
    }
    stoprecording();
    setrandomsource(previous);
    ++f.missions;
    return violations;
}

} // namespace

int main(int argc, char **argv) {
    const fuzzoptions o = readfuzzoptions(argc, argv);
    const auto desktop = opendesktop(argc, argv);
    Application.Title = "Quorvex";

    figures f;
    long violations = 0;
    const auto started = std::chrono::steady_clock::now();
    if (o.one) {
        violations += playmission(o, o.first, f);
    } else {
        for (long m = 0; m < o.missions; ++m)
            violations += playmission(o, o.first + m, f);
    }
    if (!o.one && o.clock) {
        const auto clockseed =
            static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
        std::printf("extra mission from the clock: seed %llu\n",
                    static_cast<unsigned long long>(clockseed));
        violations += playmission(o, clockseed, f);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // The fewest steps of a mission the floor applies to ("none" when no
    // mission of the run was one).
    const std::string fewest = f.feweststeps < 0 ? "none" : std::to_string(f.feweststeps);
    std::printf("robustness: missionfuzz missions %ld, keystrokes %ld, violations %ld, "
                "error boxes %ld, deaths %ld, player steps %ld, boxes during play %ld, "
                "fewest steps %s (floor %ld), views up to %d, %.1f s\n",
                f.missions, f.keystrokes, violations, f.errorboxes, f.deaths, f.steps, f.playboxes,
                fewest.c_str(), stepfloor, f.largestview, seconds);
    return violations == 0 ? 0 : 1;
}
