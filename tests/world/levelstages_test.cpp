/*
 * Runs the level generator with scripted draws and checks the walls stage by stage. The pictures
 * come from the message boxes: the first shows the empty level, the second the random walls, the
 * third the border, and the last three the close-spots passes, with the fourth pass seen only in
 * the finished level. Further tests pin the wall threshold, when the percentage text is converted,
 * where the view first stands and what the passes leave.
 */
#include "world/generatorfixture.h"

#include "platform/random.h"
#include "platform/sysutils.h"
#include "testsupport/levelfixture.h"
#include "world/world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using LevelStages = GeneratorFixture;

// The first pass goes down each column, left to right, and sees its own new walls. (1, 1) has
// walls above, left and right, so it closes; (1, 2) then has three with the new one above it, and
// (1, 3) follows. (2, 3) now has walls above, below and left, and column 3 closes in the same way,
// so one pass fills the level.
TEST_F(LevelStages, EachStageRunsAfterItsPictureAndMessage) {
    settings(4, "50", "0");
    const std::vector<std::string> randomwalls = {".....", "..#..", "..#..", ".....", "....."};
    expectrandomwalls(randomwalls);
    // With no actors the player is still drawn, with bound 0.
    random.expect(0, 0);

    form->generatelevel();

    // Fatal, because the loop below indexes levels by message number.
    ASSERT_EQ(texts(), stagemessages);
    // Pins the in-place passes: counting walls in a copy of the grid taken
    // before the pass would add only (1, 1) and (3, 1).
    const std::vector<std::vector<std::string>> levels = {
        {".....", ".....", ".....", ".....", "....."},
        randomwalls,
        {"#####", "#.#.#", "#.#.#", "#...#", "#####"},
        solid(4),
        solid(4),
        solid(4)};
    for (std::size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE("message " + std::to_string(i + 1));
        EXPECT_EQ(shown[i].caption, "Quorvex");
        EXPECT_EQ(shown[i].level, levels[i]);
        // The view of five cells around (2, 2) shows the whole level.
        EXPECT_EQ(shown[i].view, levels[i]) << "painted before the message";
        // All 25 cells are drawn between the first and second message. The player's draw comes
        // after the last message, so the count stays at 25.
        EXPECT_EQ(shown[i].draws, i == 0 ? 0u : 25u);
        EXPECT_EQ(shown[i].viewx, 2);
        EXPECT_EQ(shown[i].viewy, 2);
    }
    EXPECT_EQ(showlevel(), solid(4));
    EXPECT_EQ(random.remaining(), 0u);
}

struct ThresholdRow : generationrow {
    const char *percentage;
    std::int32_t draw;
    char cell;
};

class WallThreshold : public GeneratorFixture,
                      public ::testing::WithParamInterface<ThresholdRow> {};

TEST_P(WallThreshold, DrawBelowThePercentageMakesAWall) {
    const ThresholdRow &row = GetParam();
    // Size 0 is a single cell and takes a single wall draw. The second message is the place to
    // look, since the border later walls that cell whatever was drawn.
    settings(0, row.percentage, "0");
    random.expect({{100, row.draw}, {0, 0}});

    form->generatelevel();

    ASSERT_EQ(texts(), stagemessages);
    EXPECT_EQ(shown[1].level, std::vector<std::string>{std::string(1, row.cell)});
}

// A wall needs a draw strictly below the percentage: 19 is below 20, but 20 is not. Draws run from
// 0 to 99, so 0 or less never makes a wall and 100 or more always does.
INSTANTIATE_TEST_SUITE_P(Generator, WallThreshold,
                         ::testing::Values(ThresholdRow{{"below percentage"}, "20", 19, '#'},
                                           ThresholdRow{{"at percentage"}, "20", 20, '.'},
                                           ThresholdRow{{"percentage zero"}, "0", 0, '.'},
                                           ThresholdRow{{"negative percentage"}, "-5", 0, '.'},
                                           ThresholdRow{{"percentage hundred"}, "100", 99, '#'},
                                           ThresholdRow{{"above hundred"}, "250", 99, '#'}),
                         namedbyrow{});

// Answers 0 to every draw and spoils the wall percentage after a given number
// of draws.
class SpoilingRandom : public RandomSource {
  public:
    // Installs itself in place of the current source, which the destructor puts back, so it must
    // not outlive the test that declares it.
    SpoilingRandom(TEdit &field, int spoilafter)
        : field_(field), left_(spoilafter), previous_(setrandomsource(this)) {}
    ~SpoilingRandom() override { setrandomsource(previous_); }
    void seed(std::uint64_t) override {}
    std::int32_t below(std::int32_t) override {
        ++draws;
        // The count passes zero once, so the text is spoiled during that one draw, after the
        // generator has read the field for the same cell.
        if (--left_ == 0) field_.SetText("x");
        return 0;
    }
    int draws = 0;

  private:
    TEdit &field_;
    int left_;
    RandomSource *previous_;
};

TEST_F(LevelStages, ReadsTheWallPercentageBeforeEveryCellsDraw) {
    settings(3, "0", "0");
    SpoilingRandom spoiling(form->settinglevelwallpercentage, 5);

    EXPECT_THROW(form->generatelevel(), EConvertError);

    EXPECT_EQ(spoiling.draws, 5) << "the sixth cell converts the spoiled text before its draw";
}

// The actor count and player are given odd values beforehand to show that the failure leaves them
// alone. By then the first message has been shown and the view stands at 4 / 2 = 2.
TEST_F(LevelStages, WallPercentageNoWholeNumberFailsBeforeAnyDraw) {
    settings(4, "abc", "3");
    actorcount = 5;
    playeractor = 2;

    try {
        form->generatelevel();
        // Reached only if nothing was thrown; it records a failure without leaving the test.
        ADD_FAILURE() << "no conversion error";
    } catch (const EConvertError &error) {
        EXPECT_EQ(error.Message(), "'abc' is not a valid integer value.");
    }

    EXPECT_EQ(texts(), std::vector<std::string>{"Random level..."});
    EXPECT_TRUE(random.asked().empty());
    EXPECT_EQ(showlevel(), (std::vector<std::string>(5, ".....")));
    EXPECT_EQ(actorcount, 5);
    EXPECT_EQ(playeractor, 2);
    EXPECT_EQ(actors[1].present, longfalse);
    EXPECT_EQ(viewx, 2);
    EXPECT_EQ(viewy, 2);
}

struct CentreRow : generationrow {
    std::int32_t size;
    std::int32_t centre;
};

class FirstViewCentre : public GeneratorFixture, public ::testing::WithParamInterface<CentreRow> {};

TEST_P(FirstViewCentre, HalfTheLevelSizeTruncated) {
    settings(GetParam().size, "0", "0");
    // The drawn values do not matter here: at percentage 0 none makes a wall.
    random.thenrandom(1);

    form->generatelevel();

    ASSERT_EQ(texts(), stagemessages);
    // The centre is read from the recorded messages because the view moves to the player's actor
    // once the actors are placed.
    for (const Shown &s : shown) {
        EXPECT_EQ(s.viewx, GetParam().centre);
        EXPECT_EQ(s.viewy, GetParam().centre);
    }
}

INSTANTIATE_TEST_SUITE_P(Generator, FirstViewCentre,
                         ::testing::Values(CentreRow{{"size 0"}, 0, 0}, CentreRow{{"size 1"}, 1, 0},
                                           CentreRow{{"size 21"}, 21, 10},
                                           CentreRow{{"size 22"}, 22, 11}),
                         namedbyrow{});

struct FinishedRow : generationrow {
    std::int32_t size;
    const char *percentage;
    std::vector<std::string> level;
};

class FinishedWalls : public GeneratorFixture, public ::testing::WithParamInterface<FinishedRow> {};

TEST_P(FinishedWalls, AfterFourPasses) {
    const FinishedRow &row = GetParam();
    settings(row.size, row.percentage, "0");
    // The same draws of 99 serve both kinds of row: they make no wall at percentage 0, but at 100
    // they wall all cells, as 99 is below 100.
    expectnorandomwalls();
    random.expect(0, 0);

    form->generatelevel();

    EXPECT_EQ(texts(), stagemessages) << "all four passes run, also when they add nothing";
    EXPECT_EQ(showlevel(), row.level);
    EXPECT_EQ(random.remaining(), 0u);
}

// At size 2 the floor cell (1, 1) has border on all four sides, so the first pass closes it. At
// size 0 the only cell is itself border.
INSTANTIATE_TEST_SUITE_P(
    Generator, FinishedWalls,
    ::testing::Values(
        // An inner cell touches at most two border cells.
        FinishedRow{{"no random wall leaves the bordered"}, 5, "0", bordered(5)},
        FinishedRow{{"percentage hundred walls every cell"}, 3, "100", solid(3)},
        FinishedRow{{"level size two closes its only floor"}, 2, "0", solid(2)},
        FinishedRow{{"level size zero is one wall"}, 0, "0", solid(0)}),
    namedbyrow{});

} // namespace
