// The settings screen from the keyboard alone: Return in any settings field
// begins the mission, as a dialog's default button takes it, the same on
// every desktop; elsewhere it does nothing.
#include "testsupport/testdriver.h"
#include "testsupport/testwindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::vector<std::string> stagemessages = {"Random level...", "Level borders...",
                                                "Close spots...",  "Close spots...",
                                                "Close spots...",  "Close spots..."};

TEST(ReturnKey, ReturnInAnySettingsFieldBeginsTheMission) {
    struct row {
        const char *row;
        TEdit TForm1::*field;
    };
    const row rows[] = {
        {"screensize field", &TForm1::settinggamescreensize},
        {"level field", &TForm1::settinglevelsize},
        {"actors field", &TForm1::settinglevelactors},
        {"walls field", &TForm1::settinglevelwallpercentage},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.row);
        TestWindow window;
        ASSERT_TRUE(window.open()) << "the window never appeared";
        window.random.thenrandom(1);
        TEdit &field = (*window.form).*r.field;
        const std::string text = field.Text();
        field.SetFocus();
        testdriver().key(field, {testkey::enter});
        EXPECT_TRUE(window.form->missionpanel.Visible()) << "the mission never began";
        EXPECT_FALSE(window.form->Panel1.Visible());
        EXPECT_EQ(window.messages.texts(), stagemessages);
        EXPECT_TRUE(window.form->userinput.Focused());
        EXPECT_EQ(field.Text(), text) << "Return typed into the field";
    }
}

// Begin Mission is hidden once the mission has begun: Return in the
// command field is no command and begins nothing again.
TEST(ReturnKey, ReturnInTheCommandFieldDoesNothing) {
    TestWindow window;
    ASSERT_TRUE(window.open()) << "the window never appeared";
    window.random.thenrandom(1);
    testdriver().click(window.form->Panel1);
    ASSERT_TRUE(window.form->missionpanel.Visible()) << "the mission never began";
    const std::size_t shown = window.messages.shown.size();
    testdriver().key(window.form->userinput, {testkey::enter});
    EXPECT_EQ(window.messages.shown.size(), shown);
    EXPECT_EQ(window.form->userinput.Text(), "");
    EXPECT_TRUE(window.form->userinput.Focused());
}

} // namespace
