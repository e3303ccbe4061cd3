/*
 * Fills the grid, the actor table and the scalars with non-zero markers, runs resetworld, then
 * compares. The grid must come back all zero and each actor record equal to one default record,
 * while the scalars and the team colour keep their markers.
 */
#include "testsupport/clearworld.h"
#include "world/world.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(ResetWorld, ClearsTheWholeGridAndTableAndNoScalar) {
    clearworld();
    for (auto &column : levelgrid)
        for (TCell &cell : column) {
            cell.wall = 1;
            for (auto &slot : cell.occupants)
                slot = 7;
            cell.reserved = 9;
        }
    // No default byte is 0x5A, so a field that the reset skips shows up in the memcmp below.
    for (TActor &actor : actors)
        std::memset(&actor, 0x5A, sizeof actor);
    viewx = 3, viewy = 4, levelsize = 5, actorcount = 6, playeractor = 2, screencells = 8;
    tilesize = 11, teamcolors[1] = clGreen;

    resetworld();

    for (int x = 0; x < gridsize; ++x)
        for (int y = 0; y < gridsize; ++y) {
            const TCell &cell = levelgrid[x][y];
            ASSERT_EQ(cell.wall, 0) << x << "," << y;
            for (int slot = 0; slot < occupantslots; ++slot)
                ASSERT_EQ(cell.occupants[slot], 0);
            ASSERT_EQ(cell.reserved, 0);
        }
    TActor expected{};
    expected.facing = 3;
    expected.state = 1;
    expected.hp = 100;
    expected.reserved19 = 1;
    expected.strikes = 1;
    // Starts at 0, so the record below the first actor id is held to the same defaults.
    for (int id = 0; id < actorslots; ++id)
        ASSERT_EQ(std::memcmp(&actors[id], &expected, sizeof expected), 0) << "actor " << id;
    EXPECT_EQ(viewx, 3);
    EXPECT_EQ(viewy, 4);
    EXPECT_EQ(levelsize, 5);
    EXPECT_EQ(actorcount, 6);
    EXPECT_EQ(playeractor, 2);
    EXPECT_EQ(screencells, 8);
    EXPECT_EQ(tilesize, 11);
    EXPECT_EQ(teamcolors[1], clGreen);
}
