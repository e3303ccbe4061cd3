// The view: which map cell each view cell shows, the squares' colours, the
// health bar, and the refresh that puts the picture on screen.
#include "render/renderfixture.h"
#include "support/rowname.h"
#include "testsupport/levelfixture.h"
#include "testsupport/testdriver.h"
#include "world/world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

struct ViewCase {
    const char *name;
    std::int32_t cells, centrex, centrey;
    std::vector<std::string> view;
};

void PrintTo(const ViewCase &c, std::ostream *out) {
    *out << c.name;
}

class ViewMapping : public RenderFixture, public testing::WithParamInterface<ViewCase> {};

TEST_P(ViewMapping, ShowsTheCellsAroundTheCentre) {
    const ViewCase &c = GetParam();
    missionview(c.cells);
    loadlevel({
        "##.........",
        "#.#........",
        "...........",
        "...........",
        "....#......",
        ".....##....",
        "....#......",
        "...........",
        "...........",
        ".........#.",
        "........###",
    });
    viewx = c.centrex;
    viewy = c.centrey;
    form->drawgamescreen();
    EXPECT_EQ(cellgrid(), c.view);
}

INSTANTIATE_TEST_SUITE_P(
    GameScreen, ViewMapping,
    testing::Values(
        ViewCase{"odd view centred", 3, 5, 5, {"#..", ".##", "#.."}},
        ViewCase{"one cell", 1, 9, 9, {"#"}},
        // Lines -1, 0, 0, 1: the half ends in .5 and -0.5 truncates to 0.
        ViewCase{"even view at the top left", 4, 0, 0, {"kkkk", "k###", "k###", "k##."}},
        ViewCase{"two cells show line zero twice", 2, 0, 0, {"##", "##"}},
        // Lines 8 … 11: the centre is the third of four; 11 lies beyond the level.
        ViewCase{"even view at the bottom right", 4, 10, 10, {"...k", ".#.k", "###k", "kkkk"}},
        ViewCase{"wholly beyond the level", 3, -5, 20, {"kkk", "kkk", "kkk"}}),
    namedbyrow{});

using GameScreen = RenderFixture;

TEST_F(GameScreen, DefaultViewCentredOnTheCorner) {
    TCanvas &canvas = missionview(61);
    ASSERT_EQ(canvas.Width(), 671);
    resetworld();
    levelsize = 22;
    viewx = viewy = 0;
    form->drawgamescreen();
    // View line 30 shows map line 0, view line 52 map line 22, the level's last.
    std::vector<std::string> expected;
    for (int r = 0; r < 61; ++r) {
        const bool rowinside = r >= 30 && r <= 52;
        expected.push_back(std::string(30, 'k') + std::string(23, rowinside ? '.' : 'k') +
                           std::string(8, 'k'));
    }
    EXPECT_EQ(cellgrid(), expected);
}

TEST_F(GameScreen, CellsBeyondTheGridAreOutside) {
    // Guards the grid: a level larger than the grid shows black past line 99.
    missionview(3);
    resetworld();
    levelsize = 150;
    viewx = 99;
    viewy = 50;
    levelgrid[98][49].wall = 1;
    levelgrid[99][51].wall = 7; // only 1 is a wall
    form->drawgamescreen();
    EXPECT_EQ(cellgrid(), (std::vector<std::string>{"#.k", "..k", "..k"}));
}

struct HealthCase {
    const char *name;
    std::int32_t cells, hp;
    int redrows;
};

void PrintTo(const HealthCase &c, std::ostream *out) {
    *out << c.name;
}

class HealthBar : public RenderFixture, public testing::WithParamInterface<HealthCase> {};

// Columns 0 … 7 of the lowest 107 rows of an image of this height (fewer
// when it is shorter): frame rows H − 105 and H − 3 around fill rows
// H − 104 … H − 4, red from the bottom for `redrows` rows.
std::vector<std::string> healthbar(int height, int redrows) {
    std::vector<std::string> rows;
    for (int y = std::max(height - 107, 0); y < height; ++y) {
        const int i = height - 4 - y; // fill row i stands for i hp
        if (y == height - 105 || y == height - 3)
            rows.push_back("..mmmm..");
        else if (i >= 0 && i <= 100)
            rows.push_back(i < redrows ? "..mRRm.." : "..mmmm..");
        else
            rows.push_back("........");
    }
    return rows;
}

TEST_P(HealthBar, ShowsThePlayersHealth) {
    const HealthCase &c = GetParam();
    const TCanvas &canvas = missionview(c.cells);
    resetworld();
    levelsize = 20;
    viewx = viewy = 10;
    playeractor = 3;
    actors[playeractor].hp = c.hp;
    form->drawgamescreen();
    const int top = std::max(canvas.Height() - 107, 0);
    EXPECT_EQ(picture(0, top, 8, canvas.Height() - top, viewlegend),
              healthbar(canvas.Height(), c.redrows));
}

INSTANTIATE_TEST_SUITE_P(GameScreen, HealthBar,
                         testing::Values(HealthCase{"full", 11, 100, 101},
                                         HealthCase{"more than full", 11, 250, 101},
                                         HealthCase{"half", 11, 50, 51},
                                         HealthCase{"none left shows the bottom row", 11, 0, 1},
                                         HealthCase{"below none", 11, -7, 0},
                                         HealthCase{"image shorter than the bar", 5, 100, 101}),
                         namedbyrow{});

// The view of 33 pixels (made by the test) showing `cells` cells of an empty
// level of 10, its panel shown or hidden.
void smallview(TForm1 &form, std::int32_t cells, bool shown) {
    screencells = cells;
    form.missionpanel.SetBounds(1, 1, 33, 33);
    form.missionpanel.SetVisible(shown);
    resetworld();
    levelsize = 10;
}

class Refresh : public RenderFixture, public testing::WithParamInterface<std::int32_t> {};

TEST_P(Refresh, ShowsThePictureBeforeReturning) {
    const std::int32_t cells = GetParam();
    TCanvas &canvas = makeview(33, 33);
    smallview(*form, cells, true);
    int paints = 0;
    {
        const auto watch = testdriver().watchpaints(form->gamescreen, [&paints] { ++paints; });
        form->drawgamescreen();
    }
    EXPECT_GE(paints, 1);
    // Without cells only the bar is painted; the rest keeps its white.
    EXPECT_EQ(canvas.Pixel(0, 0), cells > 0 ? clBlack : clWhite);
    EXPECT_EQ(canvas.Pixel(2, 30), clMaroon);
}

INSTANTIATE_TEST_SUITE_P(GameScreen, Refresh, testing::Values(3, 0, -2));

// A desktop paints no hidden window; the picture painted meanwhile is shown
// once its window is.
TEST_F(GameScreen, AViewRefreshedWhileHiddenIsPaintedOnceShown) {
    makeview(33, 33);
    smallview(*form, 3, false);
    int paints = 0;
    const auto watch = testdriver().watchpaints(form->gamescreen, [&paints] { ++paints; });
    form->drawgamescreen();
    testdriver().processevents();
    EXPECT_EQ(paints, 0) << "the hidden view was painted";
    form->missionpanel.Show();
    // A desktop may paint a window it shows a few milliseconds later.
    for (int wait = 0; wait < 200 && paints == 0; ++wait) {
        testdriver().processevents();
        if (paints == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_GE(paints, 1) << "the view was not painted once shown";
}

} // namespace
