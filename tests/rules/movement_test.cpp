// Steps: the edge, walls, the living and the dead in the way.
#include "battlefield.h"
#include "testsupport/levelfixture.h"
#include "world/world.h"

#include <gtest/gtest.h>

namespace {

using Movement = Battlefield;
using Slots = std::array<std::int32_t, 9>;

TEST_F(Movement, TheEdgeStopsAStepBeforeTheGridIsLookedAt) {
    loadlevel({
        ".1.",
        "4.2",
        ".3.",
    });
    // Beyond the level, and in the cell that lies in memory just above row 0
    // of column 1 (the foot of column 0), a living foe waits: looking there
    // would strike it.
    enlist(9, 2);
    // (3, 1) is the cell to the right of actor 2, and (1, 3) the one below actor 3.
    levelgrid[3][1].occupants[0] = 9;
    levelgrid[1][3].occupants[0] = 9;
    levelgrid[0][gridsize - 1].occupants[0] = 9;
    const auto before = showlevel();
    const struct {
        const char *name;
        std::int32_t id, direction;
    } steps[] = {{"up from row 0", 1, dirup},
                 {"right from the last column", 2, dirright},
                 {"down from the last row", 3, dirdown},
                 {"left from column 0", 4, dirleft}};
    for (const auto &s : steps) {
        SCOPED_TRACE(s.name);
        // A copy, not a reference, so the position before the step is kept.
        const TActor was = actors[s.id];
        form->objectmover(s.id, s.direction);
        EXPECT_EQ(actors[s.id].x, was.x);
        EXPECT_EQ(actors[s.id].y, was.y);
        // objectmover steps without turning the actor, so the facing from loading stays.
        EXPECT_EQ(actors[s.id].facing, dirdown);
    }
    EXPECT_EQ(showlevel(), before);
    EXPECT_EQ(actors[9].lastattacker, 0);
}

// A step is stopped by a wall of exactly 1: with 2 in (1, 0) the actor still goes from x 0 to 1.
TEST_F(Movement, OnlyAWallOfValueOneStopsAStep) {
    for (const std::int32_t wall : {1, 2}) {
        SCOPED_TRACE(wall);
        loadlevel({
            "1..",
            "...",
            "...",
        });
        levelgrid[1][0].wall = wall;
        form->objectmover(1, dirright);
        EXPECT_EQ(actors[1].x, wall == 1 ? 0 : 1);
    }
}

TEST_F(Movement, ThroughCorpsesIntoTheFirstEmptySlotAndOutOfOwnSlotOnly) {
    loadlevel({
        "1..",
        "567",
        "...",
    });
    // Slot 1 of (1, 0) was emptied by a departure; the dead hold slots 2 and 3.
    putactor(7, 1, 0);
    putactor(5, 1, 0);
    putactor(6, 1, 0);
    // The cell held 7, 5, 6 in that order; moving 7 away leaves 0, 5, 6, a gap in front of the
    // corpses.
    putactor(7, 2, 2);
    lay(5);
    lay(6);
    // Faces left while stepping right, so a step that turned the actor would show below.
    enlist(1, 1, dirleft);

    form->objectmover(1, dirright);
    EXPECT_EQ(slots(1, 0), (Slots{1, 5, 6, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(slots(0, 0), Slots{});
    EXPECT_EQ(actors[1].x, 1);
    EXPECT_EQ(actors[1].y, 0);

    // Leaving clears the mover's own slot and shifts nothing: 5 and 6 stay in slots 2 and 3.
    form->objectmover(1, dirright);
    EXPECT_EQ(slots(1, 0), (Slots{0, 5, 6, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(slots(2, 0), (Slots{1, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(actors[1].facing, dirleft);
    EXPECT_EQ(levelgrid[1][0].wall, 0);
}

TEST_F(Movement, TheLivingFoeBehindACorpseIsStruck) {
    loadlevel({
        "13.",
        "2..",
        "...",
    });
    lay(3);
    // Actor 3 already holds slot 1, so actor 2 lands in slot 2 and the step has to look past the
    // corpse to find it.
    putactor(2, 1, 0);
    enlist(2, 2, dirleft);
    // 40 / 4 = 10, not doubled because actor 2 faces left towards the blow, so 100 hp become 90.
    random.expect(100, 40);
    form->objectmover(1, dirright);
    EXPECT_EQ(actors[2].hp, 90);
    EXPECT_EQ(actors[2].lastattacker, 1);
    EXPECT_EQ(actors[1].x, 0);
    EXPECT_EQ(slots(1, 0), (Slots{3, 2, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(Movement, AKillLeavesTheMoverInPlaceAndTheCorpseThenLetsItPass) {
    loadlevel({
        "12.",
        "...",
        "...",
    });
    enlist(2, 2);
    actors[2].hp = 5;
    random.expect(100, 99);
    form->objectmover(1, dirright);
    EXPECT_EQ(actors[2].state, dead);
    // Actor 2 faces down, so 99 / 4 = 24 is doubled to 48 and leaves -43.
    EXPECT_EQ(actors[2].hp, 5 - 48);
    EXPECT_EQ(loglines(), std::vector<std::string>{"[2] died."});
    EXPECT_EQ(showlevel(), (std::vector<std::string>{"1x.", "...", "..."}));

    // The killing blow used up the first call; the second meets no living foe, and the mover takes
    // slot 2 behind the corpse.
    form->objectmover(1, dirright);
    EXPECT_EQ(showlevel(), (std::vector<std::string>{".1.", "...", "..."}));
    EXPECT_EQ(slots(1, 0), (Slots{2, 1, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(Movement, BumpingIntoTheOwnTeamChangesNothing) {
    loadlevel({
        "12.",
        "...",
        "...",
    });
    form->objectmover(1, dirright);
    EXPECT_EQ(showlevel(), (std::vector<std::string>{"12.", "...", "..."}));
    EXPECT_EQ(actors[2].hp, 100);
    EXPECT_EQ(actors[2].lastattacker, 0);
    EXPECT_EQ(actors[1].lastvictim, 0);
}

TEST_F(Movement, ACellOfNineCorpsesHasNoRoomAndStopsTheStep) {
    loadlevel({
        "1..",
        "...",
        "...",
    });
    // Ids 11 to 19 take all nine slots; this copy is what the cell must still hold afterwards.
    Slots full{};
    for (int slot = 0; slot < occupantslots; ++slot) {
        full[slot] = 11 + slot;
        lay(full[slot]);
        levelgrid[1][0].occupants[slot] = full[slot];
    }
    form->objectmover(1, dirright);
    EXPECT_EQ(slots(1, 0), full);
    // The id that found no slot must not end up in the wall field either.
    EXPECT_EQ(levelgrid[1][0].wall, 0);
    EXPECT_EQ(slots(0, 0), (Slots{1, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(actors[1].x, 0);
}

TEST_F(Movement, AMoverMissingFromItsCellStillMovesAndLeavesTheCellAlone) {
    loadlevel({
        "12.",
        "...",
        "...",
    });
    // Slot 1 is still the mover's, so actor 2 gets slot 2. Emptying slot 1 afterwards leaves the
    // mover with a position in actors but no entry in the cell.
    putactor(2, 0, 0);
    lay(2);
    levelgrid[0][0].occupants[0] = 0; // the mover's own slot, lost
    levelgrid[0][0].wall = 1;         // so that clearing it would show
    // The wall of 1 in the mover's own cell doesn't hold it back; it is the cell ahead that must
    // be open.
    form->objectmover(1, dirright);
    EXPECT_EQ(slots(0, 0), (Slots{0, 2, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(levelgrid[0][0].wall, 1);
    EXPECT_EQ(slots(1, 0), (Slots{1, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(actors[1].x, 1);
}

} // namespace
