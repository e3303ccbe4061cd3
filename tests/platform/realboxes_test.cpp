// The real modal boxes, read while open and then closed: captioned with the
// game's title, beside the view they announce and on the screen.
#include "platform/messages.h"
#include "support/formfixture.h"
#include "support/rowname.h"
#include "testsupport/testdriver.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct BoxRow {
    const char *name;
    void (*show)(const std::string &text);
    const char *text;
};

void PrintTo(const BoxRow &row, std::ostream *out) {
    *out << row.name;
}

class RealBoxes : public FormFixture, public ::testing::WithParamInterface<BoxRow> {
  protected:
    // The mission's view at 51, 51 on the desktop, and the real box shown.
    TestDriver::Box showbeside(const BoxRow &row) {
        missionlayout(21);
        form->SetLeft(50);
        form->SetTop(50);
        testdriver().processevents();
        const RealMessages real;
        TestDriver::Box seen{};
        const auto watch = testdriver().watchboxes([&](const TestDriver::Box &box) { seen = box; });
        row.show(row.text);
        return seen;
    }

    // The view on the desktop: the window has no frame, so its controls
    // stand at the window's place plus their own.
    TRect viewondesktop() const {
        const int left = form->Left() + form->missionpanel.Left() + form->gamescreen.Left();
        const int top = form->Top() + form->missionpanel.Top() + form->gamescreen.Top();
        return {left, top, left + form->gamescreen.Width(), top + form->gamescreen.Height()};
    }
};

TEST_P(RealBoxes, StandBesideTheViewOnTheScreen) {
    const BoxRow &row = GetParam();
    const TestDriver::Box box = showbeside(row);
    const TRect view = viewondesktop();
    const TRect screen = testdriver().desktoparea();
    ASSERT_LE(view.Right + 300, screen.Right) << "the screen leaves no room for the box";

    EXPECT_EQ(box.caption, "Quorvex");
    EXPECT_EQ(box.text, row.text);
    EXPECT_TRUE(box.modal);
    EXPECT_GE(box.frame.Left, view.Right) << "the box covers the view";
    EXPECT_EQ(box.frame.Top, view.Top);
    EXPECT_GE(box.frame.Left, screen.Left);
    EXPECT_GE(box.frame.Top, screen.Top);
    EXPECT_LE(box.frame.Right, screen.Right);
    EXPECT_LE(box.frame.Bottom, screen.Bottom);
}

// Among the pictures on the screen the box stands beside the largest; a
// hidden one, however large, is none.
TEST_P(RealBoxes, StandBesideTheLargestPictureShown) {
    TImage larger(*form);
    larger.SetBounds(200, 0, 240, 240);
    larger.Hide();
    const TestDriver::Box besideview = showbeside(GetParam());
    const int largerright = form->Left() + larger.Left() + larger.Width();
    ASSERT_LE(largerright + 300, testdriver().desktoparea().Right)
        << "the screen leaves no room for the box";
    EXPECT_LT(besideview.frame.Left, largerright) << "a hidden picture took the box";

    larger.Show();
    const TestDriver::Box besidelarger = showbeside(GetParam());
    EXPECT_GE(besidelarger.frame.Left, largerright) << "the box went beside a smaller picture";
    EXPECT_EQ(besidelarger.frame.Top, form->Top() + larger.Top());
}

// When a box closes, the keyboard goes back where the game wants it: to the
// field that held it, or to the one the game gave it while the box was open.
TEST_P(RealBoxes, HandTheKeyboardBackAsTheyClose) {
    const BoxRow &row = GetParam();
    const RealMessages real;
    form->settinglevelsize.SetFocus();
    {
        const auto watch = testdriver().watchboxes([](const TestDriver::Box &) {});
        row.show(row.text);
    }
    EXPECT_TRUE(form->settinglevelsize.Focused()) << "the field that held the keyboard";
    {
        const auto watch = testdriver().watchboxes(
            [this](const TestDriver::Box &) { form->settinglevelactors.SetFocus(); });
        row.show(row.text);
    }
    EXPECT_TRUE(form->settinglevelactors.Focused()) << "the field given it while the box was open";
}

INSTANTIATE_TEST_SUITE_P(Messages, RealBoxes,
                         ::testing::Values(BoxRow{"stage message", ShowMessage, "Close spots..."},
                                           BoxRow{"error box", ShowErrorBox,
                                                  "'abc' is not a valid integer value"}),
                         namedbyrow{});

} // namespace
