// The platform's controls as the game relies on them, on every desktop:
// the keyboard's tab order, what makes a click, the log's lines, where a
// window first shows.
// What only the Qt desktop shows of them is in controlsonqt_test.cpp.
#include "platform/sysutils.h"
#include "support/formfixture.h"
#include "support/reversedtabfields.h"
#include "testsupport/testdriver.h"

#include <gtest/gtest.h>

namespace {

using Controls = FormFixture;

// Pins the tab chain: the keyboard follows TabOrder, not the order in which
// the controls were made.
TEST(ControlsTabOrder, TabFollowsTabOrderNotTheOrderOfMaking) {
    ReversedTabFields().tabthrough([](const TEdit &field) { EXPECT_TRUE(field.Focused()); });
}

TEST_F(Controls, AClickIsAPressAndReleaseInside) {
    int clicks = 0;
    form->Panel2.OnClick = [&](TObject *) { ++clicks; };
    TestDriver &driver = testdriver();
    driver.press(form->Panel2, TestDriver::button::left, 10, 10);
    driver.release(form->Panel2, TestDriver::button::left, 200, 200);
    driver.press(form->Panel2, TestDriver::button::right, 10, 10);
    driver.release(form->Panel2, TestDriver::button::right, 10, 10);
    EXPECT_EQ(clicks, 0);
    driver.click(form->Panel2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, TheLogKeepsEveryLine) {
    TMemo &log = form->debugmemo1;
    log.Show();
    for (int i = 1; i <= 40; ++i)
        log.Lines.Add("[" + IntToStr(i) + "] died.");
    ASSERT_EQ(log.Lines.Count(), 40);
    EXPECT_EQ(log.Lines[0], "[1] died.");
    EXPECT_EQ(log.Lines[39], "[40] died.");
}

// The settings window is centred when it first shows; a window shown again
// stays where it stood.
TEST_F(Controls, AWindowIsCentredOnlyTheFirstTimeItShows) {
    const TRect desktop = testdriver().desktoparea();
    EXPECT_EQ(form->Left(), desktop.Left + (desktop.Width() - form->Width()) / 2);
    EXPECT_EQ(form->Top(), desktop.Top + (desktop.Height() - form->Height()) / 2);
    form->Hide();
    form->SetBounds(3, 4, form->Width(), form->Height());
    form->ShowCentred();
    EXPECT_EQ(form->Left(), 3);
    EXPECT_EQ(form->Top(), 4);
}

} // namespace
