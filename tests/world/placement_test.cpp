/*
 * Checks what the generator does once the walls are finished: it reads the actor count, limits it
 * to the floor cells there are, draws the player's number and then places the actors one after
 * another. Scripted draws pin the exact order and the redraws for taken cells; seeded draws are
 * used where only the rules matter. Tests that expect a refusal or an overwrite first set
 * actorcount or playeractor to values the generator would not leave by chance.
 */
#include "world/generatorfixture.h"

#include "platform/sysutils.h"
#include "testsupport/levelfixture.h"
#include "world/world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Placement = GeneratorFixture;

// The player's number is the draw plus one, so 1 of 2 means actor 2, and it is drawn before any
// actor has a cell. A position is two draws below the level size, x then y: (0, 1) is border and
// is drawn again, (1, 2) is free. Facing, helmet and team are also the draw plus one, while trait
// is the draw itself, so 3, 0, 1, 11 gives 4, 1, 2, 11.
TEST_F(Placement, DrawsThePlayerThenEachActorUntilItsCellIsFree) {
    settings(3, "0", "2");
    expectnorandomwalls();
    random.expect({{2, 1}, // the player's actor: 2
                   {3, 0},
                   {3, 1}, // actor 1 onto the border wall
                   {3, 1},
                   {3, 2}, // free
                   {4, 3},
                   {4, 0},
                   {2, 1},
                   {12, 11}, // facing, helmet, team, trait
                   {3, 1},
                   {3, 2}, // actor 2 onto actor 1
                   {3, 2},
                   {3, 1}, // free
                   {4, 0},
                   {4, 3},
                   {2, 0},
                   {12, 0}});

    form->generatelevel();

    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(texts(), stagemessages);
    EXPECT_EQ(showlevel(), (std::vector<std::string>{"####", "#.2#", "#1.#", "####"}));
    EXPECT_EQ(actorcount, 2);
    EXPECT_EQ(playeractor, 2);
    const struct {
        std::int32_t x, y, facing, helmet, team, trait;
    } placed[] = {{1, 2, 4, 1, 2, 11}, {2, 1, 1, 4, 1, 0}};
    for (int id = 1; id <= 2; ++id) {
        SCOPED_TRACE("actor " + std::to_string(id));
        const auto &want = placed[id - 1];
        EXPECT_EQ(actors[id].x, want.x);
        EXPECT_EQ(actors[id].y, want.y);
        EXPECT_EQ(actors[id].facing, want.facing);
        EXPECT_EQ(actors[id].helmet, want.helmet);
        EXPECT_EQ(actors[id].team, want.team);
        EXPECT_EQ(actors[id].trait, want.trait);
    }
    expectplacedactors();
    // The view ends on the player's actor, which is actor 2 at (2, 1).
    EXPECT_EQ(viewx, 2);
    EXPECT_EQ(viewy, 1);
}

struct FewRow : generationrow {
    const char *asked;
    std::vector<ScriptedRandom::Draw> draws; // after the random walls
    std::int32_t viewx, viewy;
};

class FewActors : public GeneratorFixture, public ::testing::WithParamInterface<FewRow> {};

TEST_P(FewActors, PlayerIsActorOne) {
    const FewRow &row = GetParam();
    settings(3, "0", row.asked);
    // A leftover player number, which the generator must replace even when nobody is placed.
    playeractor = 5;
    expectnorandomwalls();
    for (const ScriptedRandom::Draw &draw : row.draws)
        random.expect(draw.bound, draw.answer);

    form->generatelevel();

    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(texts(), stagemessages);
    EXPECT_EQ(playeractor, 1);
    expectplacedactors();
    EXPECT_EQ(viewx, row.viewx);
    EXPECT_EQ(viewy, row.viewy);
}

// The first draw has the actor count as its bound, 0 or 1, and its answer 0 makes the player actor
// 1. In the second row x is 2 and y is 1, and the view follows.
INSTANTIATE_TEST_SUITE_P(
    Generator, FewActors,
    ::testing::Values(
        // Actor 1's record is not placed: the view centre is its reset cell.
        FewRow{{"nobody"}, "0", {{0, 0}}, 0, 0},
        FewRow{{"one"}, "1", {{1, 0}, {3, 2}, {3, 1}, {4, 0}, {4, 0}, {2, 0}, {12, 0}}, 2, 1}),
    namedbyrow{});

struct RefusedRow : generationrow {
    const char *asked;
    const char *error;
};

class ActorCountRefused : public GeneratorFixture,
                          public ::testing::WithParamInterface<RefusedRow> {};

TEST_P(ActorCountRefused, AfterTheLastPassLeavingTheActorsAlone) {
    const RefusedRow &row = GetParam();
    settings(4, "0", row.asked);
    // Values that must survive: the count is refused before the actors or the player are touched.
    actorcount = 6;
    playeractor = 4;
    expectnorandomwalls();

    try {
        form->generatelevel();
        ADD_FAILURE() << "the actor count was taken";
    } catch (const Exception &error) {
        EXPECT_EQ(error.Message(), row.error);
    }

    EXPECT_EQ(texts(), stagemessages);
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(random.asked().size(), 25u) << "no draw after the walls";
    EXPECT_EQ(showlevel(), bordered(4));
    EXPECT_EQ(actorcount, 6);
    EXPECT_EQ(playeractor, 4);
    for (int id = 0; id < actorslots; ++id)
        ASSERT_EQ(actors[id].present, longfalse);
    // Still the first centre, 4 / 2, since no player was drawn to move it to.
    EXPECT_EQ(viewx, 2);
    EXPECT_EQ(viewy, 2);
}

// 1000 is the first number above the accepted range and -1 the first below it.
INSTANTIATE_TEST_SUITE_P(
    Generator, ActorCountRefused,
    ::testing::Values(
        RefusedRow{{"no whole number"}, "seven", "'seven' is not a valid integer value."},
        RefusedRow{
            {"morethanthetableholds"}, "1000", "Actors must be a whole number from 0 to 999."},
        RefusedRow{{"negative"}, "-1", "Actors must be a whole number from 0 to 999."}),
    namedbyrow{});

struct RoomRow : generationrow {
    std::int32_t size;
    std::vector<std::string> randomwalls; // none when empty
    const char *asked;
    const char *message; // none when empty
    std::int32_t placed;
};

class Room : public GeneratorFixture, public ::testing::WithParamInterface<RoomRow> {};

// Pins the endless placement: asking for more actors than the level has floor
// cells for used to draw positions forever.
TEST_P(Room, AsManyActorsAsFitEachInItsOwnCell) {
    const RoomRow &row = GetParam();
    settings(row.size, "50", row.asked);
    if (row.randomwalls.empty())
        expectnorandomwalls();
    else
        expectrandomwalls(row.randomwalls);
    // Answers the draws after the scripted walls. Positions may be redrawn many times, so the test
    // checks the outcome and not a fixed list.
    random.thenrandom(7);
    const std::size_t walldraws = static_cast<std::size_t>((row.size + 1) * (row.size + 1));

    form->generatelevel();

    std::vector<std::string> expected = stagemessages;
    if (*row.message != '\0') expected.push_back(row.message);
    ASSERT_EQ(texts(), expected);
    if (*row.message != '\0') {
        EXPECT_EQ(shown.back().caption, "Quorvex");
        // The last message comes when the wall draws are done and nothing else has been drawn.
        EXPECT_EQ(shown.back().draws, walldraws) << "shown before the player's actor is drawn";
    }
    EXPECT_EQ(actorcount, row.placed);
    // Guards the index below: entry walldraws, counted from 0, is the first draw after the walls.
    ASSERT_GT(random.asked().size(), walldraws);
    // The bound is the number that fits, not the number asked for: with 5 asked and 4 placed it is
    // 4. Otherwise the player could be an actor without a cell.
    EXPECT_EQ(random.asked()[walldraws], row.placed) << "the player's actor among those placed";
    EXPECT_GE(playeractor, 1);
    // With nobody placed the player is still actor 1, hence the lower limit of 1 on the maximum.
    EXPECT_LE(playeractor, std::max(row.placed, 1));
    expectplacedactors();
    EXPECT_EQ(viewx, actors[playeractor].x);
    EXPECT_EQ(viewy, actors[playeractor].y);
}

// Without random walls, size 3 has 2 × 2 floor cells and size 4 has 3 × 3. In the one-cell row,
// three passes leave (1, 2), (1, 3) and (2, 2), and the fourth closes the last two. Size 2 loses
// its single floor cell to the passes, and sizes 1 and 0 are all border.
INSTANTIATE_TEST_SUITE_P(
    Generator, Room,
    ::testing::Values(
        RoomRow{{"exactly enough"}, 3, {}, "4", "", 4},
        RoomRow{{"one too many"}, 3, {}, "5", "Only 4 actors fit on this level.", 4},
        RoomRow{{"the most the table holds"}, 4, {}, "999", "Only 9 actors fit on this level.", 9},
        // The walls close in on all floor but (1, 2).
        RoomRow{{"one floor cell"},
                5,
                {"......", ".#.#..", "......", "..##..", "....#.", "......"},
                "3",
                "Only 1 actor fits on this level.",
                1},
        RoomRow{{"level size two"}, 2, {}, "1", "No actor fits on this level.", 0},
        RoomRow{{"level size one"}, 1, {}, "7", "No actor fits on this level.", 0},
        RoomRow{{"level size zero"}, 0, {}, "1", "No actor fits on this level.", 0},
        RoomRow{{"nobody asked no room"}, 2, {}, "0", "", 0}),
    namedbyrow{});

TEST_F(Placement, BeginMissionWithTheDefaultSettings) {
    // Seed 2 makes actor 1 the player's, so the first turn cycle, which
    // starts at actor 1, moves nobody and leaves the level as generated.
    random.thenrandom(2);

    click(form->Panel1);

    std::vector<std::string> shownfirst = texts();
    // Fatal, because resize() would pad a shorter list with empty texts. Messages after the first
    // six are allowed and cut off before the comparison.
    ASSERT_GE(shownfirst.size(), 6u);
    shownfirst.resize(6);
    EXPECT_EQ(shownfirst, stagemessages);
    for (const RecordingMessages::Shown &box : messages.shown)
        EXPECT_EQ(box.kind, messagekind::message) << box.text;
    EXPECT_EQ(levelsize, 22);
    EXPECT_EQ(actorcount, 7);
    // The unmoved level checked next depends on the player being actor 1, so another number stops
    // the test here.
    ASSERT_EQ(playeractor, 1);
    expectplacedactors();
}

} // namespace
