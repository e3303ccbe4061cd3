// The mission's labels: each lies wholly under the view's panel, which no
// label's corner shows through.
#include "support/formfixture.h"
#include "testsupport/missionstart.h"
#include "testsupport/testdriver.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using LabelStacking = FormFixture;

TEST_F(LabelStacking, LabelsLieWhollyUnderTheView) {
    random.thenrandom(1);
    beginmission(*form, {.screensize = "61"});
    const TPanel &panel = form->missionpanel;
    for (const TLabel *label : {&form->Label1, &form->Label2, &form->Label3, &form->Label4,
                                &form->Label5, &form->Label6}) {
        SCOPED_TRACE(label->Caption());
        // A hidden label would pass the corner checks below for the wrong reason; it has to be
        // visible and yet covered.
        EXPECT_TRUE(label->Visible());
        // The last pixel inside the label, since Left() + Width() is already the first one beyond
        // it.
        const int right = label->Left() + label->Width() - 1;
        const int bottom = label->Top() + label->Height() - 1;
        // Two opposite corners are probed, each twice: the label must not show there, and the view
        // itself must, not some other control.
        for (const auto &[x, y] : {std::pair{label->Left(), label->Top()}, {right, bottom}}) {
            EXPECT_FALSE(testdriver().showsat(*form, *label, x, y)) << "at " << x << ", " << y;
            EXPECT_TRUE(testdriver().showsat(*form, form->gamescreen, x, y))
                << "the view is not what shows at " << x << ", " << y;
        }
        // Corners alone could miss a label reaching past an edge, so its whole rectangle is held
        // within the panel's.
        EXPECT_GE(label->Left(), panel.Left());
        EXPECT_GE(label->Top(), panel.Top());
        EXPECT_LE(right, panel.Left() + panel.Width() - 1);
        EXPECT_LE(bottom, panel.Top() + panel.Height() - 1);
    }
}

} // namespace
