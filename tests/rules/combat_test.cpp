// Blows, the line between two actors, and death.
#include "battlefield.h"
#include "testsupport/levelfixture.h"
#include "world/world.h"

#include <gtest/gtest.h>

namespace {

using Combat = Battlefield;
using Draws = std::vector<ScriptedRandom::Draw>;

// Actor 1 strikes actor 2, who stands to its right.
void faceoff(std::int32_t victimfacing) {
    // Actor 1 stands at (0, 0) and actor 2 at (1, 0), so a victim with dirleft faces the attacker.
    loadlevel({
        "12.",
        "...",
        "...",
    });
    enlist(2, 2, victimfacing);
}

// Each strike draws below the attacker's hp, and a quarter of the answer, truncated, is its
// damage: 99 gives 24, doubled to 48 unless the victim faces the blow. Quarters are cut before
// they are summed: 7 and 13 give 1 + 3 = 4, not 20 / 4 = 5. A helmet from grade 2 up adds one
// draw, which leaves the damage in these rows as it was.
TEST_F(Combat, TheBlowRollsFromTheAttackersHealthAndDoublesUnlessFaced) {
    const struct {
        const char *name;
        std::int32_t attackerhp, strikes, facing, helmet;
        Draws draws;
        std::int32_t damage;
    } blows[] = {
        {"victim faces the attacker", 100, 1, dirleft, 0, {{100, 99}}, 24},
        {"victim looks sideways", 100, 1, dirup, 0, {{100, 99}}, 48},
        {"victim looks away", 100, 1, dirright, 0, {{100, 99}}, 48},
        {"a quarter, truncated", 100, 1, dirleft, 0, {{100, 7}}, 1},
        {"two strikes, two rolls", 100, 2, dirleft, 0, {{100, 7}, {100, 13}}, 4},
        {"no strikes still rolls once", 100, 0, dirleft, 0, {{100, 8}}, 2},
        {"the wounded hit weaker", 30, 1, dirdown, 0, {{30, 29}}, 14},
        {"four hp hit nothing", 4, 1, dirdown, 0, {{4, 3}}, 0},
        {"five hp hit one doubled to two", 5, 1, dirdown, 0, {{5, 4}}, 2},
        {"helmet grade 1 draws nothing", 100, 1, dirdown, 1, {{100, 99}}, 48},
        {"helmet grade 2 draws below 10", 100, 1, dirdown, 2, {{100, 99}, {10, 9}}, 48},
        {"helmet grade 3 draws below 20", 100, 1, dirleft, 3, {{100, 60}, {20, 0}}, 15},
        {"helmet grade 4 draws below 30", 100, 1, dirdown, 4, {{100, 99}, {30, 29}}, 48},
    };
    for (const auto &b : blows) {
        SCOPED_TRACE(b.name);
        faceoff(b.facing);
        actors[1].hp = b.attackerhp;
        actors[1].strikes = b.strikes;
        actors[2].helmet = b.helmet;
        // Enough to outlast the largest damage here, 48, so no death adds its log line.
        actors[2].hp = 1000;
        script(b.draws);
        form->closecombat(1, 2);
        // Nothing left over means the blow asked for each queued draw; a missing strike or helmet
        // draw would show here.
        EXPECT_EQ(random.remaining(), 0u);
        EXPECT_EQ(actors[2].hp, 1000 - b.damage);
        EXPECT_EQ(actors[2].lastattacker, 1);
        EXPECT_EQ(actors[1].lastvictim, 2);
        EXPECT_EQ(actors[2].state, alive);
    }
    EXPECT_TRUE(loglines().empty());
    EXPECT_TRUE(messages.shown.empty());
}

// The hp is not clamped at zero: 3 hp minus 33 / 4 = 8 leaves -5. In the helmet row the second
// draw is still made although the blow takes 10 hp to -14.
TEST_F(Combat, ABlowToZeroOrBelowKills) {
    const struct {
        const char *name;
        std::int32_t victimhp, helmet;
        Draws draws;
        std::int32_t hpafter;
        bool dies;
    } blows[] = {
        {"one hp left", 25, 0, {{100, 99}}, 1, false},
        {"exactly zero", 24, 0, {{100, 99}}, 0, true},
        {"below zero", 3, 0, {{100, 33}}, -5, true},
        {"the helmet draws before the death", 10, 2, {{100, 99}, {10, 3}}, -14, true},
    };
    for (const auto &b : blows) {
        SCOPED_TRACE(b.name);
        // Actor 1 keeps the health and strikes it was loaded with, so the rows draw once below
        // 100; dirleft keeps the damage undoubled.
        faceoff(dirleft);
        actors[2].hp = b.victimhp;
        actors[2].helmet = b.helmet;
        script(b.draws);
        // The log is judged by its growth, so lines from earlier rows don't count.
        const int linesbefore = form->debugmemo1.Lines.Count();
        form->closecombat(1, 2);
        EXPECT_EQ(random.remaining(), 0u);
        EXPECT_EQ(actors[2].hp, b.hpafter);
        EXPECT_EQ(actors[2].state, b.dies ? dead : alive);
        // An assertion that ends the test on a mismatch, because back() on an empty list would be
        // undefined.
        ASSERT_EQ(form->debugmemo1.Lines.Count(), linesbefore + (b.dies ? 1 : 0));
        if (b.dies) {
            EXPECT_EQ(loglines().back(), "[2] died.");
        }
    }
}

TEST_F(Combat, KillActorLogsEveryCallAndLeavesTheRestAlone) {
    loadlevel({
        "1..",
        "...",
        "...",
    });
    // Actor 12 stands in no cell of this level, and its 7 hp must survive: killactor marks the
    // state and logs, without touching hp or asking whether the actor was dead already.
    actors[12].hp = 7;
    form->killactor(12);
    form->killactor(12);
    form->killactor(1);
    EXPECT_EQ(loglines(), (std::vector<std::string>{"[12] died.", "[12] died.", "[1] died."}));
    EXPECT_EQ(actors[12].state, dead);
    EXPECT_EQ(actors[12].hp, 7);
    EXPECT_EQ(showlevel(), (std::vector<std::string>{"x..", "...", "..."}));
}

TEST_F(Combat, TheLineFromOneActorToAnother) {
    const struct {
        const char *name;
        std::int32_t x, y, direction;
    } lines[] = {
        {"below", 1, 2, dirdown}, {"above", 1, 0, dirup},       {"right", 2, 1, dirright},
        {"left", 0, 1, dirleft},  {"same cell", 1, 1, dirdown}, {"off the lines", 2, 2, 0},
    };
    for (const auto &l : lines) {
        SCOPED_TRACE(l.name);
        loadlevel({
            "...",
            ".1.",
            "..2",
        });
        putactor(2, l.x, l.y);
        // Cleared so that the comparison below sees what this one question told and nothing from
        // before.
        messages.shown.clear();
        // The answer 0 stands for no common row or column, as for (2, 2) seen from (1, 1); a
        // shared cell counts as down.
        EXPECT_EQ(form->directlinedirection(1, 2), l.direction);
        const std::vector<std::string> told{
            "Someone asked for a line of sight detection where there is no..."};
        EXPECT_EQ(messages.texts(), l.direction == 0 ? told : std::vector<std::string>{});
    }
}

} // namespace
