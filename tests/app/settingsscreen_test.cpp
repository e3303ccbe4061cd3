// The settings screen as the game designs it, read through the platform's
// controls and driven through the test driver: the same on every desktop.
#include "support/formfixture.h"
#include "testsupport/testdriver.h"
#include "world/world.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>

namespace {

// One expected row of the control table. It refers to the live control instead of copying it, so a
// row is usable only while the fixture's form exists.
struct Design {
    const char *name;
    const TControl &control;
    int left, top, width, height;
    bool visible;
};

using SettingsScreen = FormFixture;

TEST_F(SettingsScreen, WindowAsDesigned) {
    EXPECT_EQ(form->Caption(), "Quorvex");
    EXPECT_EQ(form->Width(), 557);
    EXPECT_EQ(form->Height(), 478);
    const TRect desktop = testdriver().desktoparea();
    // Integer division drops the odd pixel: on a desktop 1280 wide starting at 0, (1280 - 557) / 2
    // gives 361. Adding desktop.Left keeps the sum right where the usable area doesn't start at 0.
    EXPECT_EQ(form->Left(), desktop.Left + (desktop.Width() - 557) / 2);
    EXPECT_EQ(form->Top(), desktop.Top + (desktop.Height() - 478) / 2);
    EXPECT_EQ(tilesize, 11);
    EXPECT_EQ(teamcolors[0], clGray);
    EXPECT_EQ(teamcolors[1], clGreen);
    EXPECT_EQ(teamcolors[2], clNavy);
    EXPECT_EQ(random.seeds(), 1) << "seeded once, at creation";
}

TEST_F(SettingsScreen, WindowWithoutAFrame) {
    EXPECT_FALSE(testdriver().framed(*form));
}

TEST_F(SettingsScreen, ControlsAsDesigned) {
    // The name serves only the failure trace. The mission panel and the log are the two rows
    // expected hidden, since they have a place on the form before any mission shows them.
    const Design design[] = {
        {"missionpanel", form->missionpanel, 8, 104, 121, 81, false},
        {"gamescreen", form->gamescreen, 8, 8, 33, 33, true},
        {"userinput", form->userinput, 8, 48, 100, 21, true},
        {"Panel1", form->Panel1, 8, 40, 89, 25, true},
        {"Panel2", form->Panel2, 8, 440, 89, 25, true},
        {"debugmemo1", form->debugmemo1, 136, 104, 73, 81, false},
        {"settinglevelsize", form->settinglevelsize, 144, 40, 25, 21, true},
        {"settinglevelactors", form->settinglevelactors, 144, 64, 25, 21, true},
        {"settinggamescreensize", form->settinggamescreensize, 72, 8, 25, 21, true},
        {"settinglevelwallpercentage", form->settinglevelwallpercentage, 224, 40, 25, 21, true},
    };
    for (const Design &d : design) {
        // The checks below don't stop at a failure, so the trace is what tells which control a
        // failed number belongs to.
        SCOPED_TRACE(d.name);
        const TControl &c = d.control;
        EXPECT_EQ(c.Left(), d.left);
        EXPECT_EQ(c.Top(), d.top);
        EXPECT_EQ(c.Width(), d.width);
        EXPECT_EQ(c.Height(), d.height);
        EXPECT_EQ(c.Visible(), d.visible);
    }
    // A null caption means the text is not pinned: such a label must merely show something. Widths
    // are left out of the table, while the height of 13 is shared by all six.
    const struct {
        const TLabel &label;
        int left, top;
        const char *caption;
    } labels[] = {{form->Label5, 8, 8, "Screensize"}, {form->Label3, 104, 40, "Level"},
                  {form->Label6, 184, 40, "Walls%"},  {form->Label4, 104, 64, "Actors"},
                  {form->Label1, 8, 400, nullptr},    {form->Label2, 8, 416, nullptr}};
    for (const auto &l : labels) {
        SCOPED_TRACE(l.label.Caption());
        EXPECT_EQ(l.label.Left(), l.left);
        EXPECT_EQ(l.label.Top(), l.top);
        EXPECT_EQ(l.label.Height(), 13);
        EXPECT_TRUE(l.label.Visible());
        if (l.caption != nullptr)
            EXPECT_EQ(l.label.Caption(), l.caption);
        else
            EXPECT_FALSE(l.label.Caption().empty());
    }
    EXPECT_EQ(form->settinggamescreensize.Text(), "61");
    EXPECT_EQ(form->settinglevelsize.Text(), "22");
    EXPECT_EQ(form->settinglevelwallpercentage.Text(), "20");
    EXPECT_EQ(form->settinglevelactors.Text(), "7");
    EXPECT_EQ(form->Panel1.Caption(), "Begin Mission");
    EXPECT_EQ(form->Panel2.Caption(), "Quit");
    EXPECT_EQ(form->missionpanel.Caption(), "");
    EXPECT_EQ(form->missionpanel.Color(), clSilver);
    EXPECT_EQ(form->debugmemo1.Color(), clBlack);
    EXPECT_FALSE(form->debugmemo1.Enabled());
    EXPECT_EQ(form->debugmemo1.Lines.Count(), 0);
    EXPECT_TRUE(form->userinput.ReadOnly());
    EXPECT_EQ(form->userinput.Text(), "");
    // Asked through HasCanvas because Canvas() would itself make the bitmap. A bitmap keeps the
    // size it was made at, so one made now would stay at the designed 33 by 33.
    EXPECT_FALSE(form->gamescreen.HasCanvas());
}

// Each control is checked twice: the cursor set on it, and the one the driver reports for the
// pointer over it.
TEST_F(SettingsScreen, HandCursorOnlyOverTheClickPanels) {
    for (TControl *panel : {&form->Panel1, &form->Panel2}) {
        EXPECT_EQ(panel->Cursor(), crHandPoint);
        EXPECT_EQ(testdriver().pointer(*panel), crHandPoint);
    }
    // The casts give the braced list a single element type, as the form, label, edit and panel
    // pointers differ.
    for (TControl *other :
         {static_cast<TControl *>(form.get()), static_cast<TControl *>(&form->Label1),
          static_cast<TControl *>(&form->settinglevelsize),
          static_cast<TControl *>(&form->missionpanel)}) {
        EXPECT_EQ(other->Cursor(), crDefault);
        EXPECT_EQ(testdriver().pointer(*other), crDefault);
    }
}

TEST_F(SettingsScreen, TabRunsOverTheFieldsAloneInTheirOrder) {
    form->settinglevelsize.SetFocus();
    ASSERT_TRUE(form->settinglevelsize.Focused());
    // The first field is repeated at the end, so the fourth Tab must wrap round. The order isn't
    // the one on screen: the screen size field stands topmost yet comes third. The command field
    // is an edit too, but Tab must pass it by.
    TEdit *order[] = {&form->settinglevelsize, &form->settinglevelactors,
                      &form->settinggamescreensize, &form->settinglevelwallpercentage,
                      &form->settinglevelsize};
    for (std::size_t i = 1; i < std::size(order); ++i) {
        // The key goes to the field that should hold the focus after the previous step, which
        // makes each step depend on the one before.
        testdriver().key(*order[i - 1], {testkey::tab});
        EXPECT_TRUE(order[i]->Focused()) << "Tab number " << i;
    }
}

TEST_F(SettingsScreen, QuitEndsTheWindowWhateverTheFieldsHold) {
    // Text that is no integer would raise an error box if quitting read the fields; the empty
    // message list shows that it doesn't.
    form->settinggamescreensize.SetText("abc");
    click(form->Panel2);
    EXPECT_FALSE(testdriver().onscreen(*form));
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
