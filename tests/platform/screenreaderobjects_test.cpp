// On Windows a screen reader asks each window for its object and learns
// from it the control's role, its children and its window: the game's
// objects tell all of that as Windows' own objects do (a field is text, our
// own windows client areas), only the name is the game's.
#include "support/formfixture.h"
#include "testsupport/missionstart.h"
#include "testsupport/win32/screenreader.h"

#include <gtest/gtest.h>

namespace {

using ScreenReaderObjects = FormFixture;

void expectwindowsown(const TForm1 &form) {
    const std::vector<screenreading> read = readwindowtree(form);
    ASSERT_EQ(read.size(), 17u) << "the window and its sixteen controls";
    for (const screenreading &r : read) {
        SCOPED_TRACE(r.window + " named \"" + r.name + "\"");
        EXPECT_TRUE(r.answered);
        EXPECT_NE(r.standardrole, 0);
        EXPECT_EQ(r.role, r.standardrole);
        EXPECT_NE(r.standardchildren, -1);
        EXPECT_EQ(r.children, r.standardchildren);
        EXPECT_TRUE(r.toldwindow);
    }
}

TEST_F(ScreenReaderObjects, EveryWindowTellsWhatWindowsTellsOfItButItsName) {
    {
        SCOPED_TRACE("settings screen");
        expectwindowsown(*form);
    }
    random.thenrandom(1);
    beginmission(*form);
    ASSERT_TRUE(form->missionpanel.Visible()) << "the mission never began";
    SCOPED_TRACE("mission window");
    expectwindowsown(*form);
}

} // namespace
