// What a screen reader reads for each control, asked of the desktop's own
// accessibility, the same on every desktop: a field is named by its label, a
// click-panel by its caption, a label and the window by their text, the
// view and the log by the names the game gives them.
#include "support/formfixture.h"
#include "testsupport/missionstart.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

using ScreenReader = FormFixture;

struct namerow {
    const char *row;
    TControl &control;
    const char *name; // "" when it has none
};

void expectnames(std::initializer_list<namerow> rows) {
    for (const namerow &r : rows) {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(testdriver().screenreadername(r.control), r.name);
    }
}

TEST_F(ScreenReader, NamesEveryControlOfTheSettingsScreen) {
    TForm1 &f = *form;
    expectnames({
        {"the window", f, "Quorvex"},
        {"screensize field", f.settinggamescreensize, "Screensize"},
        {"level field", f.settinglevelsize, "Level"},
        {"actors field", f.settinglevelactors, "Actors"},
        {"walls field", f.settinglevelwallpercentage, "Walls%"},
        {"begin mission", f.Panel1, "Begin Mission"},
        {"quit", f.Panel2, "Quit"},
        {"screensize label", f.Label5, "Screensize"},
        {"level label", f.Label3, "Level"},
        {"actors label", f.Label4, "Actors"},
        {"walls label", f.Label6, "Walls%"},
        {"title line", f.Label1, "Quorvex, a turn-based tactical game"},
        {"rights line", f.Label2, "All rights reserved by the Quorvex team."},
    });
}

// The command field is named by nothing, as on every desktop: the player
// types into it without seeing it.
TEST_F(ScreenReader, NamesEveryControlOfTheMissionWindow) {
    random.thenrandom(1);
    beginmission(*form);
    ASSERT_TRUE(form->missionpanel.Visible()) << "the mission never began";
    TForm1 &f = *form;
    expectnames({
        {"the window", f, "Quorvex"},
        {"mission panel", f.missionpanel, ""},
        {"view", f.gamescreen, "View"},
        {"command field", f.userinput, ""},
        {"log", f.debugmemo1, "Log"},
        {"title line", f.Label1, "Quorvex, a turn-based tactical game"},
        {"rights line", f.Label2, "All rights reserved by the Quorvex team."},
    });
}

// A label names its field by its text as it stands, less the '&' that would
// mark the field's key; "&&" is one '&'.
TEST(ScreenReaderLabels, ALabelNamesItsFieldByItsTextWithoutTheKeyMark) {
    struct row {
        const char *row, *caption, *name;
    };
    const row rows[] = {
        {"plain text", "Level", "Level"},
        {"key marked first", "&Level", "Level"},
        {"key marked inside", "Wa&lls", "Walls"},
        {"only the first mark", "&Walls &now", "Walls &now"},
        {"doubled ampersand", "Walls && floors", "Walls & floors"},
        {"ampersand last", "Level&", "Level&"},
        {"colon kept", "Level:", "Level:"},
    };
    TForm window;
    TLabel label(window);
    TEdit field(window);
    label.SetFocusControl(field);
    for (const row &r : rows) {
        SCOPED_TRACE(r.row);
        label.SetCaption(r.caption);
        EXPECT_EQ(testdriver().screenreadername(field), r.name);
    }
}

} // namespace
