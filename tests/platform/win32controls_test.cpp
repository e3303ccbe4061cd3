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
#include "testsupport/win32/shownstate.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>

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

struct BlitRow {
    const char *name;
    int scale; // screen pixels a game pixel
};

void PrintTo(const BlitRow &row, std::ostream *out) {
    *out << row.name;
}

class Win32ViewBlit : public ::testing::TestWithParam<BlitRow> {};

// The view on the screen is the canvas: each game pixel a square of `scale`
// screen pixels of its colour, none shifted, none left out.
TEST_P(Win32ViewBlit, TheScreenShowsTheCanvasPixelForPixel) {
    const BlitRow &row = GetParam();
    DenseDesktop desktop(row.scale);
    TForm window;
    window.SetBounds(0, 0, 40, 30);
    TImage view(window);
    view.SetBounds(3, 5, 23, 17);
    TCanvas &canvas = view.Canvas();
    ASSERT_EQ(canvas.Width(), 23);
    // Red steps along a row, green down a column: no two neighbours alike,
    // so a pixel out of place shows.
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x) {
            const auto red = static_cast<TColor>(x * 37 + 11) & 0xFF,
                       green = static_cast<TColor>(y * 29 + 7) & 0xFF,
                       blue = static_cast<TColor>((x + y) * 9) & 0xFF;
            canvas.SetPixel(x, y, red | green << 8 | blue << 16);
        }
    ASSERT_TRUE(testdriver().show(window));
    view.Refresh();
    const screenpixels shown = shownpixels(view);
    ASSERT_EQ(shown.width, canvas.Width() * row.scale);
    ASSERT_EQ(shown.height, canvas.Height() * row.scale);
    int wrong = 0;
    std::string first;
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x) {
            const std::uint32_t want = canvas.ScanLine(y / row.scale)[x / row.scale];
            if (shown.at(x, y) == want) continue;
            if (wrong++ == 0)
                first = "screen pixel " + IntToStr(x) + ", " + IntToStr(y) + ": " +
                        hex(shown.at(x, y)) + " instead of " + hex(want);
        }
    EXPECT_EQ(wrong, 0) << first;
}

INSTANTIATE_TEST_SUITE_P(Win32Controls, Win32ViewBlit,
                         testing::Values(BlitRow{"desktop density", 1},
                                         BlitRow{"twice as dense", 2},
                                         BlitRow{"three times as dense", 3}),
                         namedbyrow{});

// The test program runs with the game's manifest, as quorvex.exe does: the
// common controls of version 6 and awareness of each monitor's density.
TEST(Win32Program, RunsWithTheGameManifest) {
    EXPECT_EQ(commoncontrolsversion(), 6);
    EXPECT_THAT(dpiawareness(), testing::StartsWith("PerMonitorV2"));
}

} // namespace
