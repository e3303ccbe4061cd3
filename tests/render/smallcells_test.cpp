// Cells smaller than the pictures: the view paints cell after cell, so the
// squares painted later cover what an actor's picture reached into them.
#include "render/renderfixture.h"
#include "testsupport/levelfixture.h"
#include "world/world.h"

#include <gtest/gtest.h>

namespace {

using SmallCells = RenderFixture;

// Pins the order of painting when a cell is narrower than a picture: the
// cells right of and below the actor's own show plain floor.
TEST_F(SmallCells, LaterSquaresCoverWhatReachedIntoThem) {
    tilesize = 6;
    makeview(18, 18);
    screencells = 3;
    loadlevel({"...", ".1.", "..."});
    viewx = viewy = 1; // actor 1 faces down, with no helmet and no mark
    form->drawgamescreen();
    // Columns 6 … 17 (the health bar covers columns 2 … 5): the middle cell
    // at (6, 6) shows the top-left 6 × 6 pixels of the body.
    const std::string floorrow(12, '.');
    EXPECT_EQ(picture(6, 0, 12, 18, viewlegend), (std::vector<std::string>{
                                                     floorrow,
                                                     floorrow,
                                                     floorrow,
                                                     floorrow,
                                                     floorrow,
                                                     floorrow,
                                                     "............",
                                                     "............",
                                                     "....YY......",
                                                     "...YYY......",
                                                     "...YkY......",
                                                     "...YYY......",
                                                     floorrow,
                                                     floorrow,
                                                     floorrow,
                                                     floorrow,
                                                     floorrow,
                                                     floorrow,
                                                 }));
}

} // namespace
