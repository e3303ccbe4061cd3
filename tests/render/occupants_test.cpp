// The actors in a cell as the view paints them: slot order, who is drawn,
// the helmet over the body and the white mark over the helmet.
#include "render/renderfixture.h"
#include "render/spritedrawings.h"
#include "testsupport/levelfixture.h"
#include "world/world.h"

#include <gtest/gtest.h>

namespace {

// A 3 × 3 view of a floor level centred on cell (1, 1), whose square starts
// at pixel (11, 11). Actor 1 stands there alive, facing up, with no helmet
// and no mark, in slot 1.
class Occupants : public RenderFixture {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        missionview(3);
        loadlevel({"...", ".1.", "..."});
        viewx = viewy = 1;
        actors[1].facing = dirup;
    }
    TActor &place(std::int32_t id, int slot) {
        actors[id].present = longtrue;
        actors[id].x = actors[id].y = 1;
        actors[id].team = 1;
        levelgrid[1][1].occupants[slot - 1] = id;
        return actors[id];
    }
    std::vector<std::string> centre() {
        form->drawgamescreen();
        return cellpicture(11, 11, viewlegend);
    }
};

const std::vector<std::string> floorcell(11, std::string(11, '.'));

TEST_F(Occupants, LaterSlotLiesOver) {
    // Living in slot 1, its corpse neighbour in slot 3: the splash covers the body's last row.
    place(2, 3).state = dead;
    std::vector<std::string> expected = facingdrawing(bodydrawings, dirup);
    expected[8] = "...RRRRRR..";
    expected[9] = ".R..RRR..R.";
    expected[10] = "........R..";
    EXPECT_EQ(centre(), expected);

    // The corpse in slot 1, the living actor after a gap in slot 4: the body lies over the pool.
    levelgrid[1][1].occupants[0] = 2;
    levelgrid[1][1].occupants[2] = 0;
    levelgrid[1][1].occupants[3] = 1;
    expected[8] = "...RYYYRR..";
    EXPECT_EQ(centre(), expected);
}

TEST_F(Occupants, OnlyPresentActorsOfAKnownStateAreDrawn) {
    const struct {
        const char *name;
        longbool present;
        std::int32_t state;
        bool drawn;
    } cases[] = {
        {"alive", longtrue, alive, true},         {"any non-zero is present", 1, alive, true},
        {"not present", longfalse, alive, false}, {"not present and dead", longfalse, dead, false},
        {"state 0", longtrue, 0, false},          {"state 3", longtrue, 3, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        actors[1].present = c.present;
        actors[1].state = c.state;
        EXPECT_EQ(centre() == floorcell, !c.drawn);
    }
}

TEST_F(Occupants, IdsBeyondTheActorTableAreSkipped) {
    // Guards the actor table: such an id names nobody and is not read.
    levelgrid[1][1].occupants[0] = actorslots;
    levelgrid[1][1].occupants[4] = -3;
    EXPECT_EQ(centre(), floorcell);
}

TEST_F(Occupants, HelmetOfGradeFourHidesTheFace) {
    actors[1].helmet = 4;
    for (std::int32_t facing = dirup; facing <= dirleft; ++facing) {
        SCOPED_TRACE(facing);
        actors[1].facing = facing;
        const std::vector<std::string> cell = centre();
        EXPECT_EQ(cell, overlay(facingdrawing(bodydrawings, facing),
                                cellrows(1, facingdrawing(helmetdrawings[3], facing))));
        // Only the visor is black: the body's eyes and mouth are covered.
        EXPECT_EQ(countof(cell, 'k'), facing == dirup ? 0 : facing == dirdown ? 8 : 5);
    }
}

TEST_F(Occupants, HelmetInTheColourOfTheTeam) {
    const struct {
        std::int32_t team;
        TColor colour;
    } cases[] = {{0, clGray}, {1, clGreen}, {2, clNavy}, {3, clSilver}, {-1, clSilver}};
    actors[1].helmet = 2;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.team);
        actors[1].team = c.team;
        form->drawgamescreen();
        // Row 1 of the cell is helmet or floor; a team without a colour gets no helmet.
        EXPECT_EQ(form->gamescreen.Canvas().Pixel(11 + 5, 11 + 1), c.colour);
    }
}

TEST_F(Occupants, WhiteMarkOverTheHelmet) {
    const struct {
        const char *name;
        std::int32_t facing, trait;
        int column; // on row 2 of the cell; -1 no mark
    } cases[] = {
        {"facing right", dirright, 6, 7},  {"facing down", dirdown, 11, 5},
        {"facing left", dirleft, 9, 3},    {"from behind none", dirup, 11, -1},
        {"trait 5 none", dirright, 5, -1},
    };
    actors[1].helmet = 4;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        actors[1].facing = c.facing;
        actors[1].trait = c.trait;
        const std::vector<std::string> cell = centre();
        std::string row2 = "...CCCCC...";
        if (c.column >= 0) row2[c.column] = 'w';
        EXPECT_EQ(cell[2], row2);
        EXPECT_EQ(countof(cell, 'w'), c.column >= 0 ? 1 : 0);
    }
}

using ClippedView = RenderFixture;

TEST_F(ClippedView, CellPartlyBeyondTheImage) {
    // 3 cells of 11 on a 30-pixel image: the last cells lose their last 3 columns and rows.
    screencells = 3;
    makeview(30, 30);
    loadlevel({"...", "...", "..1"});
    viewx = viewy = 1;
    actors[1].facing = dirright;
    actors[1].helmet = 4;
    form->drawgamescreen();
    const std::vector<std::string> seen = {
        "........", "....CCC.", "...CCCCC", "...CCkkk",
        "...CCCkk", "...CCCCC", "...YYYCC", "...YYYYY",
    };
    EXPECT_EQ(picture(22, 22, 8, 8, viewlegend), seen);
}

} // namespace
