// The Win32 backend's own promises, read from the windows behind the
// controls: Windows' keyboard focus and the tab order, the log's colours and
// its newest line, the view's pixels on the screen, and the program's
// manifest. The game's behaviour on every desktop is checked elsewhere,
// through the test driver.
#include "platform/sysutils.h"
#include "support/formfixture.h"
#include "support/reversedtabfields.h"
#include "support/rowname.h"
#include "testsupport/testdriver.h"
#include "testsupport/testwindow.h"
#include "testsupport/win32/shownstate.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Win32Controls = FormFixture;

// Pins the tab chain: the Tab key, handled in the program's message loop,
// moves Windows' focus along TabOrder, not the order of making.
TEST(Win32TabOrder, TabFollowsTabOrderNotTheOrderOfMaking) {
    ReversedTabFields().tabthrough([](const TEdit &field) {
        EXPECT_TRUE(haswindowsfocus(field));
        EXPECT_TRUE(field.Focused());
    });
}

// The window opens with Windows' focus in the window itself, no field
// holding it: Tab reaches the first field of the order, Shift+Tab the last,
// so a player without a mouse gets into the fields.
TEST_F(Win32Controls, TabFromTheWindowItselfReachesTheFieldsEnds) {
    form->SetFocus();
    ASSERT_FALSE(haswindowsfocus(form->settinglevelsize));
    testdriver().key(*form, {testkey::tab});
    EXPECT_TRUE(haswindowsfocus(form->settinglevelsize));
    form->SetFocus();
    testdriver().key(*form, {testkey::tab, "", held::shift});
    EXPECT_TRUE(haswindowsfocus(form->settinglevelwallpercentage));
}

// The hidden command field holds Windows' own focus, not only the backend's
// wish for it: a click on the view hands it the keyboard, and the window,
// left and made active again, gives the keyboard back to it.
TEST_F(Win32Controls, TheCommandFieldHoldsTheKeyboardAndGetsItBack) {
    missionlayout(11);
    form->settinglevelactors.SetFocus();
    ASSERT_TRUE(haswindowsfocus(form->settinglevelactors));
    click(form->gamescreen);
    EXPECT_TRUE(haswindowsfocus(form->userinput)) << "after a click on the view";
    ASSERT_TRUE(switchawayandback(*form)) << "the keyboard never left the window";
    EXPECT_TRUE(haswindowsfocus(form->userinput)) << "after the window was left and made active";
}

// The log as the player sees it: lime text on black. Its text may be
// smoothed, into darker greens, but nothing else shows.
TEST_F(Win32Controls, TheLogShowsLimeTextOnBlack) {
    missionlayout(11);
    for (int i = 1; i <= 3; ++i)
        form->debugmemo1.Lines.Add("[" + IntToStr(i) + "] died.");
    testdriver().processevents();
    const screenpixels log = shownpixels(form->debugmemo1);
    ASSERT_GT(log.width, 0);
    int lime = 0, black = 0, others = 0;
    for (const std::uint32_t word : log.words) {
        if (word == pixelword(clLime)) ++lime;
        if (word == pixelword(clBlack)) ++black;
        if ((word & 0xFF00FFu) != 0) ++others; // any red or blue
    }
    EXPECT_GT(lime, 0) << "the text's lime";
    EXPECT_GT(black, static_cast<int>(log.words.size()) / 2) << "the black background";
    EXPECT_EQ(log.at(log.width - 1, log.height - 1), pixelword(clBlack)) << "the bottom corner";
    EXPECT_EQ(others, 0) << "pixels of neither black nor green";
}

// The log takes no keyboard focus, from a click or from Windows itself, and
// no typing: the focus stays, or goes back, where it was.
TEST_F(Win32Controls, TheLogTakesNoFocusAndNoInput) {
    missionlayout(11);
    TMemo &log = form->debugmemo1;
    log.Lines.Add("[1] died.");
    form->settinglevelsize.SetFocus();
    ASSERT_TRUE(haswindowsfocus(form->settinglevelsize));
    click(log);
    EXPECT_TRUE(haswindowsfocus(form->settinglevelsize)) << "after a click on the log";
    givewindowsfocus(log);
    EXPECT_TRUE(haswindowsfocus(form->settinglevelsize)) << "after Windows focused the log";
    testdriver().type(log, "x");
    EXPECT_EQ(shownwindowtext(log), "[1] died.");
}

// Once the log is full, the newest line is in sight, without a scroll bar.
TEST_F(Win32Controls, TheLogShowsItsNewestLineOnceFull) {
    TMemo &log = form->debugmemo1;
    log.Show();
    for (int i = 1; i <= 40; ++i)
        log.Lines.Add("[" + IntToStr(i) + "] died.");
    testdriver().processevents();
    const logview view = shownlog(log);
    ASSERT_EQ(view.lines, 40);
    ASSERT_GT(view.lineheight, 0);
    EXPECT_GT(view.firstshown, 0) << "the oldest lines scrolled out";
    EXPECT_GE(view.newesttop, 0);
    EXPECT_LE(view.newesttop + view.lineheight, view.height)
        << "the newest line's top at " << view.newesttop << " of " << view.height;
    EXPECT_FALSE(view.scrollbar);
}

std::string hex(std::uint32_t word) {
    char text[9];
    std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(word));
    return text;
}

// A desktop's density: its dots an inch, as the rows' names say it.
struct DensityRow {
    const char *name;
    int dpi;
};

void PrintTo(const DensityRow &row, std::ostream *out) {
    *out << row.name;
}

// The densities the desktop offers most: 100 %, 125 %, 150 % and 200 %.
const auto densities =
    testing::Values(DensityRow{"at 96 dpi", 96}, DensityRow{"at 120 dpi", 120},
                    DensityRow{"at 144 dpi", 144}, DensityRow{"at 192 dpi", 192});

// Game pixels as screen pixels at `dpi`, the nearest (none here half way).
int scaled(int gamepixels, int dpi) {
    return (gamepixels * dpi + 48) / 96;
}

class Win32ViewBlit : public ::testing::TestWithParam<DensityRow> {};

// The view on the screen is the canvas, nearest neighbour: each game pixel
// a block of its colour, in its place, whose sides are within a screen
// pixel of the desktop's factor; none shifted, none left out, none blended.
TEST_P(Win32ViewBlit, TheScreenShowsTheCanvasCrisply) {
    const DensityRow &row = GetParam();
    DenseDesktop desktop(row.dpi);
    TForm window;
    window.SetBounds(0, 0, 40, 30);
    TImage view(window);
    view.SetBounds(3, 5, 23, 17);
    TCanvas &canvas = view.Canvas();
    ASSERT_EQ(canvas.Width(), 23);
    // Red steps along a row, green down a column: no two pixels alike, so
    // each screen pixel tells which game pixel it shows.
    std::map<std::uint32_t, std::pair<int, int>> pixelof;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x) {
            const auto red = static_cast<TColor>(x * 37 + 11) & 0xFF,
                       green = static_cast<TColor>(y * 29 + 7) & 0xFF,
                       blue = static_cast<TColor>((x + y) * 9) & 0xFF;
            canvas.SetPixel(x, y, red | green << 8 | blue << 16);
            pixelof[canvas.ScanLine(y)[x]] = {x, y};
        }
    ASSERT_TRUE(testdriver().show(window));
    view.Refresh();
    const screenpixels shown = shownpixels(view);
    ASSERT_EQ(shown.width, scaled(canvas.Width(), row.dpi));
    ASSERT_EQ(shown.height, scaled(canvas.Height(), row.dpi));
    // The game column of each screen column, read from the top row, and the
    // game row of each screen row, read from the left column.
    std::vector<int> columns, rows;
    for (int x = 0; x < shown.width; ++x)
        columns.push_back(pixelof.count(shown.at(x, 0)) ? pixelof[shown.at(x, 0)].first : -1);
    for (int y = 0; y < shown.height; ++y)
        rows.push_back(pixelof.count(shown.at(0, y)) ? pixelof[shown.at(0, y)].second : -1);
    int wrong = 0;
    std::string first;
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x) {
            const std::uint32_t want =
                columns[x] < 0 || rows[y] < 0 ? 0 : canvas.ScanLine(rows[y])[columns[x]];
            if (shown.at(x, y) == want) continue;
            if (wrong++ == 0)
                first = "screen pixel " + IntToStr(x) + ", " + IntToStr(y) + ": " +
                        hex(shown.at(x, y)) +
                        (want == 0 ? " of no game pixel" : " instead of " + hex(want));
        }
    EXPECT_EQ(wrong, 0) << first;
    // Each game column and row in turn, as a run of screen pixels within a
    // pixel of the factor (dpi / 96).
    for (const auto &[lines, count] :
         {std::pair{columns, canvas.Width()}, std::pair{rows, canvas.Height()}}) {
        std::vector<int> runs(static_cast<std::size_t>(count), 0);
        int last = 0;
        for (const int line : lines) {
            ASSERT_TRUE(line == last || line == last + 1)
                << "game pixel " << line << " after " << last;
            last = line;
            ++runs[static_cast<std::size_t>(line)];
        }
        for (int i = 0; i < count; ++i)
            EXPECT_LT(std::abs(runs[static_cast<std::size_t>(i)] * 96 - row.dpi), 96)
                << "game pixel " << i << " is " << runs[static_cast<std::size_t>(i)]
                << " screen pixels";
    }
}

INSTANTIATE_TEST_SUITE_P(Win32Controls, Win32ViewBlit, densities, namedbyrow{});

class Win32Density : public ::testing::TestWithParam<DensityRow> {
  protected:
    // The window is `width` x `height` on the screen, the desktop's factor
    // times the game's size, and reads back as the game set it; each shown
    // control lies inside it.
    void expectwindow(const TForm &form, int width, int height) {
        const int dpi = GetParam().dpi;
        EXPECT_EQ(form.Width(), width);
        EXPECT_EQ(form.Height(), height);
        const TRect window = shownrect(form);
        EXPECT_EQ(window.Width(), scaled(width, dpi));
        EXPECT_EQ(window.Height(), scaled(height, dpi));
        expectinside(form, window);
    }

  private:
    // A control placed wholly outside its parent is out of sight by design
    // (the command field, below the view).
    void expectinside(const TControl &control, const TRect &window) {
        const TRect parent = shownrect(control);
        for (const TControl *child : control.children()) {
            const TRect place = shownrect(*child);
            if (!testdriver().onscreen(*child) || place.Left >= parent.Right ||
                place.Top >= parent.Bottom)
                continue;
            EXPECT_TRUE(place.Left >= 0 && place.Top >= 0 && place.Right <= window.Right &&
                        place.Bottom <= window.Bottom)
                << "a control at " << place.Left << ", " << place.Top << " to " << place.Right
                << ", " << place.Bottom << " in a window of " << window.Right << " x "
                << window.Bottom;
            expectinside(*child, window);
        }
    }
};

// The settings screen and the default mission, the desktop's factor larger
// on the screen than the game sets them, as the desktop's other windows
// are; the view with them.
TEST_P(Win32Density, TheWindowIsScaledByTheDesktopsFactor) {
    const int dpi = GetParam().dpi;
    DenseDesktop desktop(dpi);
    TestWindow window;
    ASSERT_TRUE(window.open());
    {
        SCOPED_TRACE("the settings screen");
        expectwindow(*window.form, 557, 478);
    }
    window.missionlayout(61);
    testdriver().processevents();
    SCOPED_TRACE("the default mission");
    expectwindow(*window.form, 874, 673);
    const TRect view = shownrect(window.form->gamescreen);
    EXPECT_EQ(window.form->gamescreen.Width(), 671);
    EXPECT_EQ(view.Width(), scaled(671, dpi));
    EXPECT_EQ(view.Height(), scaled(671, dpi));
}

INSTANTIATE_TEST_SUITE_P(Win32Controls, Win32Density, densities, namedbyrow{});

// Whatever the game sets, each of a control's four numbers reads back as
// set at every density, however they round on the screen.
TEST(Win32DensityBounds, EveryPositionAndSizeReadsBackAsSet) {
    for (const int dpi : {96, 120, 144, 168, 192, 288}) {
        DenseDesktop desktop(dpi);
        TForm window;
        TPanel panel(window);
        int wrong = 0;
        for (int value = -40; value <= 400; ++value) {
            window.SetBounds(value, -value, value + 40, 400 - value);
            panel.SetBounds(400 - value, value, 400 - value, value + 40);
            if (window.Left() != value || window.Top() != -value || window.Width() != value + 40 ||
                window.Height() != 400 - value || panel.Left() != 400 - value ||
                panel.Top() != value || panel.Width() != 400 - value ||
                panel.Height() != value + 40)
                ++wrong;
        }
        EXPECT_EQ(wrong, 0) << "at " << dpi << " dpi";
    }
}

// The test program runs with the game's manifest, as quorvex.exe does: the
// common controls of version 6 and awareness of each monitor's density.
TEST(Win32Program, RunsWithTheGameManifest) {
    EXPECT_EQ(commoncontrolsversion(), 6);
    EXPECT_THAT(dpiawareness(), testing::StartsWith("PerMonitorV2"));
}

} // namespace
