// The actors in a cell as the view paints them: slot order, who is drawn,
// the helmet over the body and the white mark over the helmet.
#include "render/renderfixture.h"
#include "render/spritedrawings.h"
#include "testsupport/levelfixture.h"
#include "world/world.h"

#include <gtest/gtest.h>

#include <algorithm>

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

// A level of 12 seen whole in a view of 13 cells, every cell holding up to
// three occupants in scattered slots, their records spread over every kind
// the view tells apart: present or not, alive, dead or neither, each facing,
// helmet grades from below 1 to above 4 and none, teams with and without a
// colour, traits with and without a mark; some slots hold ids off the table.
class CrowdedView : public RenderFixture {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        missionview(13);
        resetworld();
        levelsize = 12;
        viewx = viewy = 6;
        std::int32_t id = 0;
        for (int x = 0; x <= 12; ++x)
            for (int y = 0; y <= 12; ++y) {
                levelgrid[x][y].wall = (x * y) % 7 == 3 ? 1 : 0;
                for (int k = 0; k < (x + y) % 4; ++k) {
                    const int slot = (3 * k + x) % occupantslots;
                    if ((x * y) % 11 == 5 && k == 1) {
                        levelgrid[x][y].occupants[slot] = x % 2 == 0 ? actorslots : -3;
                        continue;
                    }
                    TActor &actor = actors[++id];
                    levelgrid[x][y].occupants[slot] = id;
                    actor.present = id % 13 == 0 ? longfalse : longtrue;
                    actor.state = id % 7 == 0 ? dead : id % 17 == 0 ? 3 : alive;
                    actor.facing = 1 + id % 4;
                    actor.helmet = id % 7 - 1;
                    actor.team = id % 5 - 1;
                    actor.trait = id % 12;
                }
            }
    }

    // A team's helmets in the letter of its slot in teamcolors.
    static constexpr char teamletters[] = "ABD";

    Legend legend() const {
        Legend letters = {{'.', clSilver}, {'#', clGray},  {'k', clBlack}, {'Y', clYellow},
                          {'R', clRed},    {'w', clWhite}, {'m', clMaroon}};
        for (int team = 0; team < 3; ++team)
            letters.emplace_back(teamletters[team], teamcolors[team]);
        return letters;
    }

    // Cell (x, y) as the drawings compose it: the square, then each
    // occupant in slot order laid over it.
    static std::vector<std::string> drawn(int x, int y) {
        std::vector<std::string> cell(11, std::string(11, levelgrid[x][y].wall == 1 ? '#' : '.'));
        for (const std::int32_t id : levelgrid[x][y].occupants) {
            if (id <= 0 || id >= actorslots || !actors[id].present) continue;
            const TActor &actor = actors[id];
            if (actor.state == dead) cell = overlay(cell, cellrows(8, splashdrawing));
            if (actor.state != alive) continue;
            cell = overlay(cell, facingdrawing(bodydrawings, actor.facing));
            if (actor.helmet != 0 && actor.team >= 0 && actor.team < 3) {
                const int grade = std::clamp(actor.helmet, 1, 4);
                std::vector<std::string> helmet =
                    facingdrawing(helmetdrawings[grade - 1], actor.facing);
                for (std::string &row : helmet)
                    std::replace(row.begin(), row.end(), 'C', teamletters[actor.team]);
                cell = overlay(cell, cellrows(1, helmet));
            }
            const int mark[] = {-1, -1, 7, 5, 3}; // the column on row 2 by facing
            if (actor.trait > 5 && mark[actor.facing] >= 0)
                cell[2][std::size_t(mark[actor.facing])] = 'w';
        }
        return cell;
    }

    // Every cell right of the health bar's column against its drawing.
    void expectdrawn() {
        form->drawgamescreen();
        for (int x = 1; x <= 12; ++x)
            for (int y = 0; y <= 12; ++y) {
                SCOPED_TRACE(testing::Message() << "cell " << x << "," << y);
                ASSERT_EQ(cellpicture(x * 11, y * 11, legend()), drawn(x, y));
            }
    }
};

TEST_F(CrowdedView, EveryCellShowsItsOccupantsInSlotOrder) {
    teamcolors[0] = clLime, teamcolors[1] = clGreen, teamcolors[2] = clNavy;
    expectdrawn();
    // New colours for the teams: the next frame paints the helmets in them.
    teamcolors[0] = clNavy, teamcolors[1] = clLime, teamcolors[2] = clGreen;
    expectdrawn();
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
