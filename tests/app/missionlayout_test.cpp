/*
 * Pins where a mission start puts the window and its controls, and how far it gets when a setting
 * is refused. Each test begins a mission through the shared fixture, then checks the form, the
 * message boxes and the world's sizes. Together they fix an order: the settings are hidden and the
 * window moved first, then the view size is read and the layout and canvas made from it, and only
 * then is the level size read. A refusal therefore leaves the earlier steps done and the later
 * ones untouched.
 */
#include "support/formfixture.h"
#include "support/rowname.h"
#include "testsupport/missionstart.h"
#include "world/world.h"

#include <gtest/gtest.h>

namespace {

class MissionLayout : public FormFixture {
  protected:
    // The seed is given after the base set-up, so the tests that reach the level's making all draw
    // from the same sequence.
    void SetUp() override {
        FormFixture::SetUp();
        random.thenrandom(1);
    }

    // Begins a mission; the fields not given hold what the settings screen
    // opens with.
    void begin(const missionsettings &settings) { beginmission(*form, settings); }

    // Keeps the error boxes only: a mission that starts well also shows plain messages, so an
    // empty result here does not mean that no box appeared.
    std::vector<std::string> errors() const {
        std::vector<std::string> out;
        for (const auto &shown : messages.shown)
            if (shown.kind == messagekind::error) out.push_back(shown.text);
        return out;
    }

    // Holds after a failed start as well as a good one, because the settings go and the window
    // moves to 50, 50 before the first field is read.
    void expectsettingshidden() {
        const TControl *settings[] = {&form->Panel1,
                                      &form->Panel2,
                                      &form->settinglevelsize,
                                      &form->settinglevelactors,
                                      &form->settinggamescreensize,
                                      &form->settinglevelwallpercentage};
        for (const TControl *c : settings)
            EXPECT_FALSE(c->Visible());
        EXPECT_TRUE(form->missionpanel.Visible());
        EXPECT_TRUE(form->debugmemo1.Visible());
        EXPECT_EQ(form->Left(), 50);
        EXPECT_EQ(form->Top(), 50);
    }
};

// The control is held by reference, so a row is good only while its form lives.
struct Geometry {
    const char *name;
    const TControl &control;
    int left, top, width, height;
};

// Expectations rather than assertions, so one run reports every control that is out of place, each
// under its row's name.
void expectgeometry(std::initializer_list<Geometry> rows) {
    for (const Geometry &g : rows) {
        SCOPED_TRACE(g.name);
        EXPECT_EQ(g.control.Left(), g.left);
        EXPECT_EQ(g.control.Top(), g.top);
        EXPECT_EQ(g.control.Width(), g.width);
        EXPECT_EQ(g.control.Height(), g.height);
    }
}

TEST_F(MissionLayout, DefaultViewSize) {
    begin({.screensize = "61"});
    expectsettingshidden();
    EXPECT_EQ(screencells, 61);
    EXPECT_EQ(levelsize, 22);
    // A cell is 11 pixels wide, so 61 cells make a view of 671. The log starts 2 beyond that at
    // 673, and the window is 671 + 203 = 874 wide and 671 + 2 = 673 high. The command field, at
    // 671 + 10 = 681, lies below the window's bottom edge.
    expectgeometry({{"window", *form, 50, 50, 874, 673},
                    {"missionpanel", form->missionpanel, 1, 1, 671, 671},
                    {"gamescreen", form->gamescreen, 0, 0, 671, 671},
                    {"debugmemo1", form->debugmemo1, 673, 1, 200, 671},
                    {"userinput", form->userinput, 681, 681, 100, 21}});
    TCanvas &canvas = form->gamescreen.Canvas();
    EXPECT_EQ(canvas.Width(), 671);
    EXPECT_EQ(canvas.Height(), 671);
    EXPECT_EQ(canvas.Brush.Style, bsSolid);
    EXPECT_EQ(canvas.Pen.Style, psSolid);
    EXPECT_TRUE(form->userinput.Visible());
    EXPECT_TRUE(form->userinput.Enabled());
    EXPECT_TRUE(form->userinput.Focused()) << "the first turn cycle hands the field over";
    EXPECT_FALSE(form->userinput.ReadOnly());
    EXPECT_TRUE(errors().empty());
}

TEST_F(MissionLayout, ViewSizeOneGivesTheSmallestWindow) {
    begin({.screensize = "1"});
    // The same sums with one cell: 11 + 203 = 214 wide, 11 + 2 = 13 high, the log at 13 and the
    // field at 21.
    expectgeometry({{"window", *form, 50, 50, 214, 13},
                    {"missionpanel", form->missionpanel, 1, 1, 11, 11},
                    {"gamescreen", form->gamescreen, 0, 0, 11, 11},
                    {"debugmemo1", form->debugmemo1, 13, 1, 200, 11},
                    {"userinput", form->userinput, 21, 21, 100, 21}});
}

TEST_F(MissionLayout, ViewSizeThatIsNoNumberStopsBeforeAnyLayout) {
    begin({.screensize = "abc"});
    EXPECT_EQ(errors(), std::vector<std::string>{"'abc' is not a valid integer value."});
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].caption, "Quorvex");
    expectsettingshidden();
    // Only the window's position has changed; the sizes do not follow from any view size, and no
    // canvas was made.
    expectgeometry({{"window", *form, 50, 50, 557, 478},
                    {"missionpanel", form->missionpanel, 8, 104, 121, 81},
                    {"debugmemo1", form->debugmemo1, 136, 104, 73, 81},
                    {"userinput", form->userinput, 8, 48, 100, 21}});
    EXPECT_FALSE(form->gamescreen.HasCanvas());
    EXPECT_TRUE(form->userinput.ReadOnly());
    EXPECT_EQ(screencells, 0);
}

// The view size is good here, so the layout is finished before the level size fails.
TEST_F(MissionLayout, LevelSizeThatIsNoNumberLeavesAnUnpaintedView) {
    begin({.screensize = "61", .level = "abc"});
    EXPECT_EQ(errors(), std::vector<std::string>{"'abc' is not a valid integer value."});
    EXPECT_EQ(messages.shown.size(), 1u);
    expectgeometry(
        {{"window", *form, 50, 50, 874, 673}, {"gamescreen", form->gamescreen, 0, 0, 671, 671}});
    const TCanvas &canvas = form->gamescreen.Canvas();
    // Steps of 67 reach from pixel 0 to 670, the last one. As 67 is 6 cells and 1 pixel, each step
    // also lands one pixel further into its cell, so cell edges and insides are both sampled.
    for (int y = 0; y < canvas.Height(); y += 67)
        for (int x = 0; x < canvas.Width(); x += 67)
            ASSERT_EQ(canvas.Pixel(x, y), clWhite);
    EXPECT_TRUE(form->userinput.ReadOnly());
    EXPECT_EQ(levelsize, 0);
    // No random number was asked for, so the start stopped before any of the level was drawn.
    EXPECT_TRUE(random.asked().empty());
}

struct Refusal {
    const char *name;
    const char *screensize;
    const char *level;
    const char *message;
};

// The fixture is already a gtest test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class SettingRefused : public MissionLayout, public testing::WithParamInterface<Refusal> {};

TEST_P(SettingRefused, BeyondTheStorageWithOneErrorBox) {
    const Refusal &row = GetParam();
    begin({.screensize = row.screensize, .level = row.level});
    // Asserted, because the lines below index the first box.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, messagekind::error);
    EXPECT_EQ(messages.shown[0].caption, "Quorvex");
    EXPECT_EQ(messages.shown[0].text, row.message);
    EXPECT_TRUE(form->userinput.ReadOnly());
    EXPECT_EQ(levelsize, 0);
    EXPECT_TRUE(random.asked().empty());
}

// The rows sit just outside each range, 0 and 100 for the view and -1 and 100 for the level, with
// -4 as a further negative.
INSTANTIATE_TEST_SUITE_P(
    MissionLayout, SettingRefused,
    testing::Values(
        Refusal{"view size 0", "0", "22", "Screensize must be a whole number from 1 to 99."},
        Refusal{"negative view size", "-4", "22",
                "Screensize must be a whole number from 1 to 99."},
        Refusal{"view size 100", "100", "22", "Screensize must be a whole number from 1 to 99."},
        Refusal{"negative level", "61", "-1", "Level must be a whole number from 0 to 99."},
        Refusal{"level 100", "61", "100", "Level must be a whole number from 0 to 99."}),
    namedbyrow{});

TEST_F(MissionLayout, ClickOnTheViewOnlyGivesTheFocusBack) {
    // The failed level leaves the view on screen and the field read-only, so the click can be seen
    // to move the focus and nothing else.
    begin({.screensize = "61", .level = "abc"});
    form->settinglevelactors.SetFocus();
    // Without the focus elsewhere first, the check after the click would prove nothing.
    ASSERT_FALSE(form->userinput.Focused());
    click(form->gamescreen);
    EXPECT_TRUE(form->userinput.Focused());
    EXPECT_TRUE(form->userinput.ReadOnly()) << "the click does not unlock the field";
}

// Only the fields take the keyboard, as on every desktop: a click on the
// log or on a label leaves it in the command field, where the letters go.
TEST_F(MissionLayout, ClickOnTheLogOrALabelLeavesTheKeyboardInTheCommandField) {
    begin({.screensize = "61", .level = "abc"});
    // Set by hand, since this start fails before the turn cycle that would hand the field over.
    form->userinput.SetFocus();
    click(form->debugmemo1);
    EXPECT_TRUE(form->userinput.Focused()) << "after a click on the log";
    // The focus is not set again in between, so a log click that took it could make this second
    // check fail too.
    click(form->Label1);
    EXPECT_TRUE(form->userinput.Focused()) << "after a click on the title line";
}

} // namespace
