// Where message boxes stand, the rule every desktop follows: beside the
// view they announce, and on the screen.
#include "platform/backend/boxrule.h"
#include "platform/boxrows.h"
#include "support/rowname.h"

#include <gtest/gtest.h>

namespace {

TRect rectof(const boxarea &area) {
    return {area.left, area.top, area.left + area.width, area.top + area.height};
}

class BoxRule : public ::testing::TestWithParam<PlaceRow> {};

TEST_P(BoxRule, BesideThePictureAndOnTheScreen) {
    const PlaceRow &row = GetParam();
    const TRect placed = placebox(rectof(row.box), rectof(row.picture), rectof(row.screen));
    EXPECT_EQ(placed.Left, row.expected.left);
    EXPECT_EQ(placed.Top, row.expected.top);
    EXPECT_EQ(placed.Width(), row.box.width);
    EXPECT_EQ(placed.Height(), row.box.height);
}

INSTANTIATE_TEST_SUITE_P(Rule, BoxRule, ::testing::ValuesIn(placerows()), namedbyrow{});

} // namespace
