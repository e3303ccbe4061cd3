// Whole missions played by random keystrokes through the real window
// (offscreen), with every rule of the world checked after every keystroke.
//
//   missionfuzz [--missions N] [--keys K] [--view V] [--first S] [--clock no]
//   missionfuzz --seed S [--keys K] [--view V]
//
// Each mission draws its view from 1 … V (default 99) and takes K keys
// (default 2000) at a view up to 12, fewer at larger views (keysforview).
// Plays missions with seeds S, S + 1, … (default 1 …) and one more seed taken
// from the clock (unless --clock no); --seed S plays that one mission alone,
// exactly as before.
// QUORVEX_FUZZ_SCALE multiplies the number of missions. Exits non-zero on
// any broken rule, printing the seed, the settings, the keystroke and the
// command that replays the game.
#include "app/form1.h"
#include "platform/random.h"
#include "robust/missionplan.h"
#include "testsupport/clearworld.h"
#include "testsupport/missionstart.h"
#include "testsupport/qt/testaccess.h"
#include "testsupport/recordingmessages.h"
#include "testsupport/testdriver.h"
#include "testsupport/worldcheck.h"
#include "world/world.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The game's draws: seeded from the mission's seed, deaf to the clock.
class seededgame : public Pcg32 {
  public:
    explicit seededgame(std::uint64_t seed) : Pcg32(seed) {}
    void seed(std::uint64_t) override {}
};

struct options {
    long missions = 200;
    int keys = 2000;
    int view = 99; // the largest view a mission may draw
    std::uint64_t first = 1;
    bool one = false;  // --seed: that mission alone
    bool clock = true; // one more mission, seeded from the clock
    const char *program = "missionfuzz";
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

// The point within a control at the plan's fraction of its size.
QPoint pointin(QWidget *widget, const keystroke &k) {
    return {k.x * std::max(widget->width(), 1) / 10000,
            k.y * std::max(widget->height(), 1) / 10000};
}

void press(TForm1 &form, const keystroke &k) {
    QWidget *window = qtwidget(form);
    switch (k.what) {
    case keystroke::clickview:
    case keystroke::clicklog: {
        QWidget *target = qtwidget(k.what == keystroke::clickview
                                       ? static_cast<const TControl &>(form.gamescreen)
                                       : static_cast<const TControl &>(form.debugmemo1));
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, pointin(target, k));
        return;
    }
    case keystroke::key:
    case keystroke::text:
        break;
    }
    QWidget *focus = QApplication::focusWidget();
    QWidget *target = focus != nullptr ? focus : window;
    const Qt::Key key = k.what == keystroke::key ? static_cast<Qt::Key>(k.qtkey) : Qt::Key_unknown;
    const Qt::KeyboardModifiers shift =
        k.typed.size() == 1 && k.typed[0] >= 'A' && k.typed[0] <= 'Z' ? Qt::ShiftModifier
                                                                      : Qt::NoModifier;
    QTest::sendKeyEvent(QTest::Click, target, key, QString::fromUtf8(k.typed.c_str()), shift);
}

// The replay command for one mission.
std::string replay(const options &o, std::uint64_t seed) {
    return std::string(o.program) + " --seed " + std::to_string(seed) + " --keys " +
           std::to_string(o.keys) + " --view " + std::to_string(o.view);
}

bool isnumber(const std::string &text) {
    try {
        (void)std::stoi(text);
        return !text.empty() && text.find_first_not_of("-0123456789") == std::string::npos;
    } catch (...) {
        return false;
    }
}

// Plays one mission; returns the number of broken rules found.
long playmission(const options &o, std::uint64_t seed, figures &f) {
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
                    when.c_str(), problem.c_str(), replay(o, seed).c_str());
    };
    {
        TForm1 form;
        form.DoCreate();
        testdriver().show(form);
        beginmission(form, plan.settings);

        // Every box is captioned with the game's title; an error box comes
        // only from a wall text that is no number, once.
        int errors = 0;
        for (const RecordingMessages::Shown &box : boxes.shown) {
            if (box.caption != "Quorvex")
                fail("at mission start", "a box captioned '" + box.caption + "'");
            if (box.kind == messagekind::error) ++errors;
        }
        if (errors != (isnumber(plan.settings.walls) ? 0 : 1))
            fail("at mission start", std::to_string(errors) + " error boxes");
        f.errorboxes += errors;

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
    setrandomsource(previous);
    ++f.missions;
    return violations;
}

options readoptions(int argc, char **argv) {
    options o;
    o.program = argv[0];
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const char *value = argv[i + 1];
        if (name == "--missions")
            o.missions = std::atol(value);
        else if (name == "--keys")
            o.keys = std::atoi(value);
        else if (name == "--view")
            o.view = std::max(1, std::min(99, std::atoi(value)));
        else if (name == "--first")
            o.first = std::strtoull(value, nullptr, 10);
        else if (name == "--clock")
            o.clock = std::string(value) != "no";
        else if (name == "--seed") {
            o.first = std::strtoull(value, nullptr, 10);
            o.one = true;
        } else {
            std::fprintf(stderr, "unknown option %s\n", argv[i]);
            std::exit(2);
        }
    }
    if (argc % 2 == 0) {
        std::fprintf(stderr, "option %s wants a value\n", argv[argc - 1]);
        std::exit(2);
    }
    // Scaled, a part of N missions from seed S plays N × scale from
    // (S − 1) × scale + 1, so the parts stay apart.
    if (const char *text = std::getenv("QUORVEX_FUZZ_SCALE"); text != nullptr && !o.one) {
        const long scale = std::max(1L, std::atol(text));
        o.first = (o.first - 1) * static_cast<std::uint64_t>(scale) + 1;
        o.missions *= scale;
    }
    return o;
}

} // namespace

int main(int argc, char **argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const options o = readoptions(argc, argv);
    QApplication app(argc, argv);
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
