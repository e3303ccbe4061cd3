// Whatever the four settings hold, Begin Mission ends in one of two promised
// outcomes: a mission, or one error box captioned "Quorvex" over the state
// the failing field leaves behind. Never a crash, a hang or a memory error.
#include "support/failures.h"
#include "testsupport/missionstart.h"
#include "testsupport/stagemessages.h"
#include "testsupport/testwindow.h"
#include "testsupport/worldcheck.h"
#include "world/world.h"

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

// The fields in the order the mission start reads them.
enum field { view, level, walls, actorsfield };

struct Field {
    const char *label;
    std::int32_t low, high; // what it accepts; walls accept every whole number
};

const Field fields[] = {
    {"Screensize", 1, 99},
    {"Level", 0, 99},
    {"Walls%", -2147483647 - 1, 2147483647},
    {"Actors", 0, 999},
};

// A text and what it means: a whole number, or none.
struct Hostile {
    const char *name;
    std::string text;
    bool number;
    std::int64_t value;
    std::string shown = {}; // the text as the box shows it, when it differs
};

const std::string digits10000(10000, '7');

const Hostile hostile[] = {
    {"empty", "", false, 0},
    {"a space", " ", false, 0},
    {"minus one", "-1", true, -1},
    {"zero", "0", true, 0},
    {"plus five", "+5", true, 5},
    {"spaces around", " 7 ", false, 0},
    {"a trailing space", "7 ", false, 0},
    {"a decimal point", "3.5", false, 0},
    {"an exponent", "1e3", false, 0},
    {"hexadecimal", "0x10", false, 0},
    {"a currency sign", "$10", false, 0},
    {"a thousands separator", "1,000", false, 0},
    {"two signs", "--5", false, 0},
    {"the largest 32-bit number", "2147483647", true, 2147483647},
    {"one beyond it", "2147483648", false, 0},
    {"the smallest 32-bit number", "-2147483648", true, -2147483648LL},
    {"one below it", "-2147483649", false, 0},
    {"twenty nines", "99999999999999999999", false, 0},
    {"a full-width digit", "\xef\xbc\x97", false, 0},
    {"an Arabic-Indic digit", "\xd9\xa7", false, 0},
    {"letters beyond ASCII", "\xc3\xa9\xe2\x82\xac", false, 0},
    {"an emoji", "\xf0\x9f\x98\x80", false, 0},
    {"ten thousand digits", digits10000, false, 0},
    {"an embedded NUL",
     "1\0"
     "2"s,
     false, 0,
     "1\xe2\x90\x80"
     "2"},
    {"a control character", "5\x1b", false, 0, "5\xe2\x90\x9b"},
    // Just inside and just outside each range.
    {"one", "1", true, 1},
    {"ninety-nine", "99", true, 99},
    {"one hundred", "100", true, 100},
    {"one hundred and one", "101", true, 101},
    {"nine hundred and ninety-nine", "999", true, 999},
    {"one thousand", "1000", true, 1000},
};

// The boxes of the level's stages that come before the field is read.
std::vector<std::string> stagesbefore(field f) {
    if (f == walls) return {stagemessages.front()};
    if (f == actorsfield) return stagemessages;
    return {};
}

// One row: a fresh window, the four texts typed and Begin Mission clicked.
class Attempt : public TestWindow {
  public:
    explicit Attempt(const std::string (&texts)[4]) {
        EXPECT_TRUE(open()) << "the window never appeared";
        random.thenrandom(7);
        beginmission(*form, {.screensize = texts[view],
                             .level = texts[level],
                             .actors = texts[actorsfield],
                             .walls = texts[walls]});
    }

    // A mission under way: no error box, the level's rules hold, the field
    // is the player's.
    void expectmission() {
        for (const RecordingMessages::Shown &box : messages.shown) {
            EXPECT_EQ(box.kind, messagekind::message) << box.text;
            EXPECT_EQ(box.caption, "Quorvex");
        }
        worldcheck check;
        check.start(*form);
        EXPECT_EQ(check.after(*form), "");
        EXPECT_FALSE(form->userinput.ReadOnly());
    }

    // One error box, the last one shown, over what the failing field leaves.
    void expecterror(field f, const std::string &text) {
        std::vector<std::string> boxes = stagesbefore(f);
        boxes.push_back(text);
        EXPECT_EQ(messages.texts(), boxes);
        ASSERT_FALSE(messages.shown.empty());
        EXPECT_EQ(messages.shown.back().kind, messagekind::error);
        EXPECT_EQ(messages.shown.back().caption, "Quorvex");
        EXPECT_TRUE(form->userinput.ReadOnly()) << "no letter is taken";
        EXPECT_FALSE(form->Panel1.Visible());
        EXPECT_EQ(form->Left(), 50);
        EXPECT_EQ(form->Top(), 50);
        // The view size read, the layout is sized and the bitmap made.
        EXPECT_EQ(form->gamescreen.HasCanvas(), f != view);
        if (f == view) {
            EXPECT_EQ(form->Width(), 557);
        }
        EXPECT_EQ(actorcount, 0) << "no actor placed";
        EXPECT_EQ(actors[1].present, longfalse);
    }
};

TEST(HostileSettings, EveryTextInEveryFieldEndsInAMissionOrOneClearError) {
    const std::string usual[4] = {"3", "9", "20", "3"};
    int inputs = 0;
    RowFailures failures;
    for (const Hostile &h : hostile) {
        for (int f = view; f <= actorsfield; ++f) {
            const Field &which = fields[f];
            const std::string row = std::string(h.name) + " as " + which.label;
            SCOPED_TRACE(row);
            failures.startrow();
            std::string texts[4] = {usual[0], usual[1], usual[2], usual[3]};
            texts[f] = h.text;
            Attempt attempt(texts);
            if (!h.number)
                attempt.expecterror(static_cast<field>(f),
                                    "'" + (h.shown.empty() ? h.text : h.shown) +
                                        "' is not a valid integer value.");
            else if (h.value < which.low || h.value > which.high)
                attempt.expecterror(static_cast<field>(f), std::string(which.label) +
                                                               " must be a whole number from " +
                                                               std::to_string(which.low) + " to " +
                                                               std::to_string(which.high) + ".");
            else
                attempt.expectmission();
            ++inputs;
            failures.endrow(row);
        }
    }
    std::cout << "robustness: hostile settings " << inputs << " inputs, ";
    failures.endsummary(std::cout, "each as promised", "NOT as promised");
}

TEST(HostileSettings, CrowdedCornersMakeAMissionWithTheActorsThatFit) {
    const struct {
        const char *name;
        std::string texts[4]; // view, level, walls, actors
        std::int32_t placed;
        std::string room; // the box about room; empty for none
    } corners[] = {
        {"largest level, most actors, no walls", {"3", "99", "0", "999"}, 999, ""},
        {"largest level all walls", {"3", "99", "100", "7"}, 0, "No actor fits on this level."},
        {"smallest level with room, most actors",
         {"3", "2", "20", "999"},
         0,
         "No actor fits on this level."},
        {"largest view, level and actors", {"99", "99", "20", "999"}, 999, ""},
    };
    for (const auto &c : corners) {
        SCOPED_TRACE(c.name);
        Attempt attempt(c.texts);
        attempt.expectmission();
        EXPECT_EQ(actorcount, c.placed);
        std::string room;
        for (const std::string &text : attempt.messages.texts())
            if (text.find(" fit") != std::string::npos) room += text;
        EXPECT_EQ(room, c.room);
    }
}

} // namespace
