// What a screen reader reads for each control, asked of the desktop's own
// accessibility, the same on every desktop: a field is named by its label, a
// click-panel by its caption, a label and the window by their text, the
// view and the log by the names the game gives them.
#include "support/formfixture.h"
#include "testsupport/missionstart.h"
#include "world/world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using ScreenReader = FormFixture;

// The screens a control is shown on.
enum class shownon { settings, mission, both };

struct namerow {
    const char *row;
    TControl &control;
    const char *name; // "" when it has none
    shownon screen;
};

// The command field is named by what to type into it: the player types into
// it without seeing it.
TEST_F(ScreenReader, NamesEveryControlOnBothScreens) {
    TForm1 &f = *form;
    const shownon settings = shownon::settings, mission = shownon::mission, both = shownon::both;
    const char *commandname = "Command: w, a, s, d face up, left, down, right, or step once "
                              "facing; W, A, S, D step; q waits";
    const namerow rows[] = {
        {"the window", f, "Quorvex", both},
        {"screensize field", f.settinggamescreensize, "Screensize", settings},
        {"level field", f.settinglevelsize, "Level", settings},
        {"actors field", f.settinglevelactors, "Actors", settings},
        {"walls field", f.settinglevelwallpercentage, "Walls%", settings},
        {"begin mission", f.Panel1, "Begin Mission", settings},
        {"quit", f.Panel2, "Quit", settings},
        {"screensize label", f.Label5, "Screensize", both},
        {"level label", f.Label3, "Level", both},
        {"actors label", f.Label4, "Actors", both},
        {"walls label", f.Label6, "Walls%", both},
        {"title line", f.Label1, "Quorvex, a turn-based tactical game", both},
        {"rights line", f.Label2, "All rights reserved by the Quorvex team.", both},
        {"mission panel", f.missionpanel, "", mission},
        {"view", f.gamescreen, "View", mission},
        {"command field", f.userinput, commandname, mission},
        {"log", f.debugmemo1, "Log", mission},
    };
    const auto expectnames = [&rows](shownon screen) {
        for (const namerow &r : rows) {
            if (r.screen != screen && r.screen != shownon::both) continue;
            SCOPED_TRACE(r.row);
            EXPECT_EQ(testdriver().screenreadername(r.control), r.name);
        }
    };
    {
        SCOPED_TRACE("settings screen");
        expectnames(settings);
    }
    random.thenrandom(1);
    beginmission(f);
    ASSERT_TRUE(f.missionpanel.Visible()) << "the mission never began";
    SCOPED_TRACE("mission window");
    expectnames(mission);
}

// The health bar is said beside the command field's name, which holds the
// keyboard, so a reader reads out each change of it, and the player's
// death; the view has no description.
TEST_F(ScreenReader, TheCommandFieldSaysTheHealthBarAndTheDeath) {
    TForm1 &f = *form;
    random.thenrandom(1);
    beginmission(f);
    ASSERT_TRUE(intable(playeractor)) << "the mission never began";
    const auto said = [] {
        return "Health " + std::to_string(std::min(actors[playeractor].hp, 100)) + " of 100";
    };
    EXPECT_EQ(testdriver().screenreaderdescription(f.userinput), said());
    actors[playeractor].hp = 37;
    testdriver().type(f.userinput, "q");
    ASSERT_GT(actors[playeractor].hp, 0);
    EXPECT_EQ(testdriver().screenreaderdescription(f.userinput), said());
    actors[playeractor].hp = 0;
    testdriver().type(f.userinput, "q");
    EXPECT_EQ(testdriver().screenreaderdescription(f.userinput),
              "You died. No command is taken any more.");
    EXPECT_EQ(testdriver().screenreaderdescription(f.gamescreen), "");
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
    // A screen reader reads what is on the screen (the browser names no
    // control of a hidden page element).
    ASSERT_TRUE(testdriver().show(window));
    for (const row &r : rows) {
        SCOPED_TRACE(r.row);
        label.SetCaption(r.caption);
        EXPECT_EQ(testdriver().screenreadername(field), r.name);
    }
}

} // namespace
