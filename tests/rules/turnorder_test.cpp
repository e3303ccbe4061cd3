// Who takes a turn in a cycle, in which order, and how the cycle ends.
#include "battlefield.h"
#include "testsupport/levelfixture.h"
#include "world/world.h"

#include <gtest/gtest.h>

namespace {

using TurnOrder = ShownBattlefield;

// Seven actors in a row, teams alternating, each with a neighbour as its
// foe and 10 × its id in hp: every turn is one blow, and the bound of its
// damage draw names the actor whose turn it is.
void lineup() {
    loadlevel({
        "#########",
        "#.......#",
        "#.......#",
        "#.......#",
        "#1234567#",
        "#.......#",
        "#.......#",
        "#.......#",
        "#########",
    });
    for (std::int32_t id = 1; id <= 7; ++id) {
        enlist(id, id % 2 == 1 ? 1 : 2);
        actors[id].hp = 10 * id;
        actors[id].target = id < 7 ? id + 1 : 6;
    }
}

TEST_F(TurnOrder, FromTheFirstIdRoundToThePlayer) {
    const struct {
        const char *name;
        std::int32_t count, player, first;
        std::vector<std::int32_t> turns;
    } cycles[] = {
        {"wraps after the last actor", 7, 3, 4, {4, 5, 6, 7, 1, 2}},
        {"an id above the count stands for 1", 7, 7, 8, {1, 2, 3, 4, 5, 6}},
        {"the player first: nobody", 7, 1, 1, {}},
        {"only the player", 1, 1, 2, {}},
        // A player off the table would never be reached: one round at most.
        {"a player beyond the count", 7, 9, 5, {5, 6, 7, 1, 2, 3, 4}},
        {"no player", 7, 0, 1, {1, 2, 3, 4, 5, 6, 7}},
        {"an id below 1 stands for 1", 7, 3, 0, {1, 2}},
    };
    for (const auto &c : cycles) {
        SCOPED_TRACE(c.name);
        lineup();
        actorcount = c.count;
        playeractor = c.player;
        std::vector<std::int32_t> bounds;
        for (const std::int32_t id : c.turns) {
            random.expect(10 * id, 0);
            bounds.push_back(10 * id);
        }
        form->userinput.SetReadOnly(true);
        const auto before = random.asked().size();
        form->missionturncycle(c.first);
        EXPECT_EQ(random.remaining(), 0u);
        EXPECT_EQ(std::vector<std::int32_t>(random.asked().begin() + before, random.asked().end()),
                  bounds);
        EXPECT_FALSE(form->userinput.ReadOnly());
        EXPECT_TRUE(form->userinput.Focused());
    }
    EXPECT_TRUE(loglines().empty());
}

TEST_F(TurnOrder, AnActorKilledEarlierInTheCycleTakesNoTurn) {
    lineup();
    playeractor = 3;
    actors[5].hp = 1;
    random.expect({{40, 39}, {60, 0}, {70, 0}, {10, 0}, {20, 0}});
    form->missionturncycle(4);
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(actors[5].state, dead);
    EXPECT_EQ(loglines(), std::vector<std::string>{"[5] died."});
}

TEST_F(TurnOrder, ThePlayersDeathIsLoggedTwiceAndTheCycleStillEnds) {
    loadlevel({
        "....",
        ".13.",
        ".2..",
        "....",
    });
    playeractor = 3;
    viewx = 0, viewy = 0;
    enlist(1, 2);
    enlist(2, 2);
    actors[1].target = 3;
    actors[2].target = 3;
    actors[3].hp = 1;
    // Actor 1 kills the player; actor 2 drops its dead target, looks for a
    // foe, finds none and stays.
    random.expect({{100, 99}, {4, 0}});
    form->missionturncycle(1);
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(loglines(), (std::vector<std::string>{"[3] died.", "[3] died."}));
    EXPECT_EQ(actors[3].state, dead);
    EXPECT_EQ(actors[2].target, 0);
    EXPECT_EQ(showlevel(), (std::vector<std::string>{"....", ".1x.", ".2..", "...."}));
    EXPECT_EQ(viewx, 0);
    EXPECT_EQ(viewy, 0);
    EXPECT_FALSE(form->userinput.ReadOnly());
    EXPECT_TRUE(form->userinput.Focused());
}

} // namespace
