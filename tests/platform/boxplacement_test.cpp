// Message boxes on the Qt desktop: the shared rule of where they stand
// through Qt's rectangles, and the real boxes wide enough for their caption.
// The real boxes beside the view are in realboxes_test.cpp.
#include "platform/boxrows.h"
#include "platform/messages.h"
#include "platform/qt/boxplacement.h"
#include "platform/qt/qtrect.h"
#include "support/formfixture.h"
#include "support/rowname.h"
#include "testsupport/testdriver.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <gtest/gtest.h>

#include <string>

using namespace qt;

namespace {

// The shared rule's cases (platform/boxrows.h) through the Qt backend's own
// rectangles, whose right and bottom edges are inclusive.
QRect qrectof(const boxarea &area) {
    return {area.left, area.top, area.width, area.height};
}

class BoxPlacement : public ::testing::TestWithParam<PlaceRow> {};

TEST_P(BoxPlacement, BesideThePictureAndOnTheScreen) {
    const PlaceRow &row = GetParam();
    const TRect placed = placebox(rectof(qrectof(row.box)), rectof(qrectof(row.picture)),
                                  rectof(qrectof(row.screen)));
    EXPECT_EQ(QPoint(placed.Left, placed.Top), QPoint(row.expected.left, row.expected.top));
    EXPECT_EQ(QSize(placed.Width(), placed.Height()), QSize(row.box.width, row.box.height));
}

INSTANTIATE_TEST_SUITE_P(QtRect, BoxPlacement, ::testing::ValuesIn(placerows()), namedbyrow{});

// The real boxes widen for their caption, which Qt alone does not do.
using RealBoxesOnQt = FormFixture;

TEST_F(RealBoxesOnQt, WideEnoughForTheirCaption) {
    const RealMessages real;
    for (void (*show)(const std::string &) : {ShowMessage, ShowErrorBox}) {
        int width = 0;
        {
            const auto watch = testdriver().watchboxes(
                [&](const TestDriver::Box &box) { width = box.frame.Width(); });
            show("Close spots...");
        }
        EXPECT_GE(width, captionwidth("Quorvex"));
    }
}

} // namespace
