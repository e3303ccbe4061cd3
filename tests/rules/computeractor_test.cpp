// One computer actor's turn: wandering, searching, chasing and retaliating.
// Actor 1 acts; the player is actor 2, so the cycle gives actor 1 alone a turn.
#include "battlefield.h"
#include "testsupport/levelfixture.h"
#include "world/world.h"

#include <gtest/gtest.h>

namespace {

using Draws = std::vector<ScriptedRandom::Draw>;

class ComputerActor : public Battlefield {
  protected:
    // Actor 1's turn, drawing exactly these; it ends at (x, y) facing so.
    void turn(const Draws &draws, std::int32_t facing, std::int32_t x, std::int32_t y) {
        // Queued first, because the cycle draws while it runs.
        script(draws);
        form->missionturncycle(1);
        EXPECT_EQ(random.remaining(), 0u);
        EXPECT_EQ(actors[1].facing, facing);
        EXPECT_EQ(actors[1].x, x);
        EXPECT_EQ(actors[1].y, y);
    }
};

// Actor 1 stands at (3, 3), the middle of a 5 × 5 room, and its four neighbouring cells are free,
// so a step in each direction can succeed. Loading puts the actors on one team; a case that needs
// a foe enlists it.
void arena() {
    loadlevel({
        "#######",
        "#.....#",
        "#.....#",
        "#..1..#",
        "#.....#",
        "#2.345#",
        "#######",
    });
    playeractor = 2;
}

// A first answer other than 0 means wandering. Next, 0 of 8 means a turn, and the following answer
// plus 1 is the new facing: 1 gives 2, right. Then a draw below 4 steps ahead unless it is 0.
// After a 0, another 0 takes a side step in the direction of one more answer plus 1: 3 gives 4,
// left, from (3, 3) to (2, 3). Anything else stays.
TEST_F(ComputerActor, Wanders) {
    const struct {
        const char *name;
        Draws draws;
        std::int32_t facing, x, y;
    } turns[] = {
        {"turns, then steps ahead", {{4, 1}, {8, 0}, {4, 1}, {4, 1}}, dirright, 4, 3},
        {"steps ahead", {{4, 2}, {8, 7}, {4, 3}}, dirdown, 3, 4},
        {"steps aside without turning", {{4, 3}, {8, 1}, {4, 0}, {4, 0}, {4, 3}}, dirdown, 2, 3},
        {"stays", {{4, 1}, {8, 1}, {4, 0}, {4, 1}}, dirdown, 3, 3},
        {"turns and stays", {{4, 1}, {8, 0}, {4, 0}, {4, 0}, {4, 3}}, dirup, 3, 3},
    };
    for (const auto &t : turns) {
        SCOPED_TRACE(t.name);
        arena();
        turn(t.draws, t.facing, t.x, t.y);
        EXPECT_EQ(actors[1].target, 0);
    }
}

TEST_F(ComputerActor, SearchesForTheLowestLivingFoeAndStandsStill) {
    const struct {
        const char *name;
        std::int32_t teams[5]; // of actors 1 to 5
        std::int32_t deadid, target, found;
    } searches[] = {
        {"the lowest living foe", {1, 1, 2, 2, 2}, 3, 0, 4},
        {"the player is a candidate", {1, 2, 2, 2, 2}, 0, 0, 2},
        {"every foe dead", {1, 1, 2, 1, 1}, 3, 0, 0},
        {"a dead target is dropped first", {1, 1, 2, 1, 2}, 3, 3, 5},
    };
    for (const auto &s : searches) {
        SCOPED_TRACE(s.name);
        arena();
        for (std::int32_t id = 1; id <= 5; ++id)
            enlist(id, s.teams[id - 1]);
        if (s.deadid != 0) lay(s.deadid);
        actors[1].target = s.target;
        // In the last row the dead target is also the last attacker, so it must not come back
        // through retaliation once dropped.
        actors[1].lastattacker = s.target;
        // A first answer of 0 chooses the search, which uses up the turn: no step and no further
        // draw.
        turn({{4, 0}}, dirdown, 3, 3);
        EXPECT_EQ(actors[1].target, s.found);
    }
}

// With the target off both lines, one draw below 2 picks the leg: 0 across, 1 along the column.
// From (3, 3) towards (5, 4) that leads to (4, 3) or (3, 4). In line there is nothing to choose
// and no such draw.
TEST_F(ComputerActor, ChasesOneGreedyStepAndFacesItEvenWhenStopped) {
    const struct {
        const char *name;
        std::int32_t tx, ty;
        Draws draws;
        std::int32_t facing, x, y;
        bool wallabove = false;
    } chases[] = {
        {"diagonal, across", 5, 4, {{2, 0}}, dirright, 4, 3},
        {"diagonal, along", 5, 4, {{2, 1}}, dirdown, 3, 4},
        {"up and left, across", 1, 1, {{2, 0}}, dirleft, 2, 3},
        {"up and left, along", 1, 1, {{2, 1}}, dirup, 3, 2},
        {"straight above", 3, 1, {}, dirup, 3, 2},
        {"straight left", 1, 3, {}, dirleft, 2, 3},
        {"next cell: a blow", 3, 4, {{100, 0}}, dirdown, 3, 3},
        {"into a wall", 3, 1, {}, dirup, 3, 3, true},
    };
    for (const auto &c : chases) {
        SCOPED_TRACE(c.name);
        arena();
        enlist(3, 2);
        putactor(3, c.tx, c.ty);
        if (c.wallabove) levelgrid[3][2].wall = 1;
        actors[1].target = 3;
        turn(c.draws, c.facing, c.x, c.y);
        // Only the target at (3, 4) is next to actor 1, so it alone is struck. The blow's answer
        // of 0 is worth no damage, yet the attacker is still recorded.
        EXPECT_EQ(actors[3].lastattacker, c.tx == 3 && c.ty == 4 ? 1 : 0);
    }
}

// The rows fit a limit on the product of the two offsets, signs aside: (2, 2), (1, 4) and (4, 1)
// give 4 and count as close, (5, 1) gives 5 and (2, 3) gives 6 and do not. In line the product is
// 0 at every distance. A sum would not separate them, as (1, 4) and (2, 3) both add up to 5.
TEST_F(ComputerActor, TurnsOnTheLastAttackerInLineOrCloseBy) {
    // Actor 1 pursues actor 4 straight above it; actor 3 struck it last.
    const struct {
        const char *name;
        std::int32_t rx, ry;
        bool retaliates;
        std::int32_t team = 2;
        bool attackerdead = false;
        bool struck = true;
    } attackers[] = {
        {"ten cells along the row, through a wall", 11, 6, true},
        {"five cells up the column", 1, 1, true},
        {"offset (2, 2)", 3, 8, true},
        {"offset (1, 4)", 2, 10, true},
        {"offset (4, 1)", 5, 7, true},
        {"offset (2, -2)", 3, 4, true},
        {"offset (2, 3)", 3, 9, false},
        {"offset (5, 1)", 6, 7, false},
        {"dead", 2, 6, false, 2, true},
        {"of the same team", 2, 6, false, 1},
        {"never struck", 2, 6, false, 2, false, false},
    };
    for (const auto &r : attackers) {
        SCOPED_TRACE(r.name);
        loadlevel({
            "#############",
            "#...........#",
            "#4..........#",
            "#...........#",
            "#...........#",
            "#...........#",
            "#1.....#...3#",
            "#...........#",
            "#...........#",
            "#...........#",
            "#...........#",
            "#2..........#",
            "#############",
        });
        playeractor = 2;
        enlist(3, r.team);
        enlist(4, 2);
        putactor(3, r.rx, r.ry);
        if (r.attackerdead) lay(3);
        actors[1].target = 4;
        actors[1].lastattacker = r.struck ? 3 : 0;
        // A chase off the lines draws which leg to take.
        if (r.retaliates && r.rx != 1 && r.ry != 6) random.expect(2, 1);
        form->missionturncycle(1);
        EXPECT_EQ(random.remaining(), 0u);
        // Without retaliation actor 1 goes on after actor 4, straight above it, which needs no
        // draw.
        EXPECT_EQ(actors[1].target, r.retaliates ? 3 : 4);
    }
}

} // namespace
