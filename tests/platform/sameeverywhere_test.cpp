// What the game sets reads back and shows the same on every desktop, even
// text the game itself never sets: the layer keeps it, a desktop only shows
// it. Lines with line breaks, captions with key marks, a window larger than
// the work area, the Tab key over fields that cannot take the keyboard, a
// field given the text it already holds or emptying itself as keys come,
// and places.
#include "support/formfixture.h"
#include "support/rowname.h"
#include "testsupport/testdriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// ---- the log's lines

struct linesrow {
    const char *name;
    std::vector<std::string> added; // each given to Lines.Add
    std::vector<std::string> lines; // what Count and [] then give
};

class LogLines : public ::testing::TestWithParam<linesrow> {};

// A line break in an added line starts a new line, as the player sees it.
TEST_P(LogLines, AreTheLinesThePlayerSees) {
    const linesrow &r = GetParam();
    TForm window;
    TMemo log{window};
    log.SetBounds(0, 0, 200, 100);
    for (const std::string &line : r.added)
        log.Lines.Add(line);
    ASSERT_EQ(log.Lines.Count(), static_cast<int>(r.lines.size()));
    for (std::size_t i = 0; i < r.lines.size(); ++i)
        EXPECT_EQ(log.Lines[static_cast<int>(i)], r.lines[i]) << "line " << i;
}

INSTANTIATE_TEST_SUITE_P(
    SameEverywhere, LogLines,
    ::testing::Values(linesrow{"a line break splits a line", {"a\nb"}, {"a", "b"}},
                      linesrow{"an empty line is a line", {""}, {""}},
                      linesrow{"an empty line between two", {"a\n\nb"}, {"a", "", "b"}},
                      linesrow{"a line break at the end", {"a\n"}, {"a", ""}},
                      linesrow{"a line after an empty one", {"", "b"}, {"", "b"}},
                      linesrow{"split lines then a plain one", {"a\nb", "c"}, {"a", "b", "c"}}),
    namedbyrow());

// ---- captions and their key marks

struct captionrow {
    const char *name;
    const char *caption; // as the game sets it, and reads it back
    const char *shown;   // as drawn, measured and read out
};

class Captions : public FormFixture, public ::testing::WithParamInterface<captionrow> {};

// The first single '&' marks the key and is no letter of the text; "&&" is
// one '&'; a '&' at the end is a letter.
TEST_P(Captions, KeepTheTextAndShowItWithoutTheKeyMark) {
    const captionrow &r = GetParam();
    TForm1 &f = *form;
    TestDriver &driver = testdriver();

    // The width of the shown text, set with no key mark ('&' written twice).
    std::string plain;
    for (const char c : std::string(r.shown))
        plain += c == '&' ? std::string("&&") : std::string(1, c);
    f.Label3.SetCaption(plain);
    const int shownwidth = f.Label3.Width();
    f.Label3.SetCaption(r.caption);
    f.Panel2.SetCaption(r.caption);
    driver.processevents();
    EXPECT_EQ(f.Label3.Caption(), r.caption);
    EXPECT_EQ(f.Panel2.Caption(), r.caption);
    EXPECT_EQ(f.Label3.Width(), shownwidth) << "the label measured with its key mark";
    EXPECT_EQ(driver.screenreadername(f.Label3), r.shown);
    EXPECT_EQ(driver.screenreadername(f.settinglevelsize), r.shown) << "the field its label names";
    EXPECT_EQ(driver.screenreadername(f.Panel2), r.shown);
}

INSTANTIATE_TEST_SUITE_P(
    SameEverywhere, Captions,
    ::testing::Values(captionrow{"a key mark", "&Level", "Level"},
                      captionrow{"a doubled mark", "Rock && Roll", "Rock & Roll"},
                      captionrow{"a mark at the end", "Level&", "Level&"},
                      captionrow{"a mark then a doubled one", "&Save && go", "Save & go"}),
    namedbyrow());

// ---- a window larger than the work area

// It stands at the work area's top left corner, so its own top left, where
// the game's settings are, is on the screen.
TEST(SameEverywhere, AWindowLargerThanTheWorkAreaStandsAtItsCorner) {
    const TRect area = testdriver().desktoparea();
    TForm window;
    window.SetBounds(0, 0, area.Width() + 240, area.Height() + 160);
    window.ShowCentred();
    EXPECT_EQ(window.Left(), area.Left);
    EXPECT_EQ(window.Top(), area.Top);
    EXPECT_EQ(window.Width(), area.Width() + 240);
}

// ---- the Tab key over fields that cannot take the keyboard

// Five fields in their tab order: the second hidden, the third disabled, the
// fourth inside a hidden panel; only the first and the last take the
// keyboard.
struct TabFields {
    TabFields() {
        window.SetBounds(0, 0, 300, 200);
        TEdit *fields[] = {&first, &hidden, &disabled, &inpanel, &last};
        int order = 1;
        for (TEdit *field : fields) {
            field->SetBounds(10, 10 + 30 * (order - 1), 100, 21);
            field->SetTabOrder(order++);
        }
        panel.SetBounds(150, 10, 120, 100);
        panel.SetTabOrder(3);
        inpanel.SetBounds(5, 5, 100, 21);
        hidden.Hide();
        disabled.SetEnabled(false);
        panel.Hide();
        window.UpdateTabOrder();
    }
    TForm window;
    TPanel panel{window};
    TEdit first{window}, hidden{window}, disabled{window}, inpanel{panel}, last{window};
};

struct tabrow {
    const char *name;
    TEdit TabFields::*from;
    held modifiers;
    TEdit TabFields::*to;
};

class TabKey : public ::testing::TestWithParam<tabrow> {};

TEST_P(TabKey, ReachesOnlyFieldsThatTakeTheKeyboard) {
    const tabrow &r = GetParam();
    TabFields f;
    ASSERT_TRUE(testdriver().show(f.window));
    (f.*r.from).SetFocus();
    ASSERT_TRUE((f.*r.from).Focused());
    testdriver().key(f.*r.from, {testkey::tab, "", r.modifiers});
    EXPECT_TRUE((f.*r.to).Focused());
    EXPECT_FALSE((f.*r.from).Focused());
}

INSTANTIATE_TEST_SUITE_P(
    SameEverywhere, TabKey,
    ::testing::Values(
        tabrow{"tab past hidden and disabled", &TabFields::first, held::none, &TabFields::last},
        tabrow{"tab from the last wraps", &TabFields::last, held::none, &TabFields::first},
        tabrow{"shift tab from the first wraps", &TabFields::first, held::shift, &TabFields::last},
        tabrow{"shift tab past disabled and hidden", &TabFields::last, held::shift,
               &TabFields::first}),
    namedbyrow());

// A field reached by the Tab key has its whole text selected: typing
// replaces it.
TEST(SameEverywhere, TabSelectsTheWholeTextOfTheFieldItReaches) {
    TabFields f;
    f.last.SetText("old");
    ASSERT_TRUE(testdriver().show(f.window));
    f.first.SetFocus();
    testdriver().key(f.first, {testkey::tab});
    ASSERT_TRUE(f.last.Focused());
    testdriver().type(f.last, "x");
    EXPECT_EQ(f.last.Text(), "x");
}

// ---- a field given the text it holds

// Setting the text a field already holds is no change: no change event, no
// change counted; another text is one change.
TEST(SameEverywhere, TheTextAFieldHoldsSetAgainIsNoChange) {
    TForm window;
    TEdit field{window};
    int changes = 0;
    field.OnChange = [&changes](TObject *) { ++changes; };
    field.SetText("abc");
    ASSERT_EQ(changes, 1);
    const auto counted = field.TextChanges();
    field.SetText("abc");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(field.TextChanges(), counted);
    field.SetText("");
    field.SetText("");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(field.Text(), "");
}

// A field that empties itself in its change event, as the command field
// does: each key typed is one change with the letter, then one with the
// empty text; the program's own text is never reported back as the
// player's.
TEST(SameEverywhere, AFieldThatEmptiesItselfSeesEachKeyOnce) {
    TForm window;
    TEdit field{window};
    window.SetBounds(0, 0, 200, 100);
    field.SetBounds(10, 10, 100, 24);
    std::vector<std::string> seen;
    field.OnChange = [&](TObject *) {
        seen.push_back(field.Text());
        field.SetText("");
    };
    ASSERT_TRUE(testdriver().show(window));
    field.SetFocus();
    testdriver().type(field, "wq");
    EXPECT_EQ(seen, (std::vector<std::string>{"w", "", "q", ""}));
    EXPECT_EQ(field.Text(), "");
    EXPECT_EQ(field.TextChanges(), 4u);
}

// A place reads back as the game set it, whatever the desktop's pixels; a
// size below 0 is none.
TEST(SameEverywhere, APlaceReadsBackAsSet) {
    TForm window;
    TPanel panel{window};
    window.SetBounds(0, 0, 301, 203);
    panel.SetBounds(7, 9, 101, -5);
    EXPECT_EQ(panel.Left(), 7);
    EXPECT_EQ(panel.Top(), 9);
    EXPECT_EQ(panel.Width(), 101);
    EXPECT_EQ(panel.Height(), 0);
    panel.SetLeft(-3);
    EXPECT_EQ(panel.Left(), -3);
    EXPECT_EQ(panel.Width(), 101);
}

} // namespace
