// Ids that index no record of the actor table, in the places the world keeps
// ids: each names nobody, and nothing reads past the table.
#include "battlefield.h"
#include "testsupport/levelfixture.h"
#include "world/world.h"

#include <gtest/gtest.h>

namespace {

using OffTable = Battlefield;

constexpr std::int32_t offtable[] = {actorslots, actorslots + 7, -1, -2147483647 - 1};

// Pins the read past the actor table when an occupant slot held such an id:
// it neither blocks a step nor takes a blow.
TEST_F(OffTable, AnOccupantOffTheTableIsNobody) {
    for (const std::int32_t id : offtable) {
        SCOPED_TRACE(id);
        loadlevel({
            "#####",
            "#1..#",
            "#####",
            "#####",
            "#####",
        });
        enlist(1, 1, dirright);
        levelgrid[2][1].occupants[0] = id;
        form->objectmover(1, dirright);
        form->objectmover(id, dirright); // and such an actor never moves
        EXPECT_EQ(actors[1].x, 2);
        EXPECT_EQ(levelgrid[1][1].occupants[0], 0);
        EXPECT_EQ(slots(2, 1), (std::array<std::int32_t, 9>{id, 1}));
    }
}

// Pins the read past the table at the end of the turn cycle, and by the
// command field, when playeractor or a target held such an id.
TEST_F(OffTable, APlayerOrFoeOffTheTableIsNobody) {
    for (const std::int32_t id : offtable) {
        SCOPED_TRACE(id);
        loadlevel({
            "#####",
            "#12.#",
            "#####",
            "#####",
            "#####",
        });
        enlist(1, 1);
        enlist(2, 2);
        actors[1].target = id;
        actors[2].lastattacker = id;
        playeractor = id;
        script({{4, 1}, {8, 1}, {4, 1}, {4, 1}, {8, 1}, {4, 1}}); // both only wander
        form->missionturncycle(1);
        EXPECT_EQ(actors[1].target, 0) << "a foe that is nobody is dropped";
        EXPECT_EQ(actors[2].target, 0);
        EXPECT_TRUE(loglines().empty());
        EXPECT_FALSE(form->userinput.ReadOnly());

        form->userinput.SetText("q"); // no player: nothing applied, the field handed back
        EXPECT_EQ(form->userinput.Text(), "q");
        EXPECT_EQ(random.remaining(), 0u);
        EXPECT_FALSE(form->userinput.ReadOnly());
    }
}

} // namespace
