// Ctrl+Q from every screen of the game, pressed as a real key: it ends the
// program (here, where no main loop runs, it is only marked as leaving), it
// types nothing, draws nothing at random and changes nothing in the game.
#include "platform/backend/quitkey.h"
#include "platform/backend/testhooks.h"
#include "platform/messages.h"
#include "rules/battlefield.h"
#include "support/formfixture.h"
#include "support/rowname.h"
#include "testsupport/missionstart.h"
#include "testsupport/testdriver.h"
#include "world/world.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr std::uint64_t missionseed = 5;

// Everything the game keeps: the world and the text of every field.
struct Snapshot {
    std::vector<char> world;
    std::vector<std::string> fields;

    explicit Snapshot(const TForm1 &form) {
        const auto keep = [this](const void *data, std::size_t size) {
            const std::size_t at = world.size();
            world.resize(at + size);
            std::memcpy(world.data() + at, data, size);
        };
        keep(levelgrid, sizeof levelgrid);
        keep(actors, sizeof actors);
        for (std::int32_t value : {viewx, viewy, levelsize, actorcount, playeractor})
            keep(&value, sizeof value);
        for (const TEdit *edit :
             {&form.userinput, &form.settinggamescreensize, &form.settinglevelsize,
              &form.settinglevelactors, &form.settinglevelwallpercentage})
            fields.push_back(edit->Text());
    }
    bool operator==(const Snapshot &) const = default;
};

class QuitKey : public FormFixture {
  protected:
    void SetUp() override {
        FormFixture::SetUp();
        int argc = 0;
        Application.Initialize(argc, nullptr); // the program's own setup of the key
    }
    void TearDown() override {
        resetquitkey();
        FormFixture::TearDown();
    }

  public:
    void beginmission() {
        random.thenrandom(missionseed);
        ::beginmission(*form);
    }

    // A foe brought beside the player strikes it, each blow dealt by combat
    // as in play, until one takes the player's hp to 0 or below. Then the
    // player is dead and a command typed waits in the field unapplied.
    void strikeplayerdown() {
        const TActor &player = actors[playeractor];
        const std::int32_t attacker = playeractor == 1 ? 2 : 1;
        ASSERT_LE(attacker, actorcount) << "mission " << missionseed << " has no second actor";
        ASSERT_GT(actors[attacker].hp, 0);
        bool beside = false;
        for (const auto &[dx, dy] : {std::pair{0, -1}, {1, 0}, {0, 1}, {-1, 0}}) {
            const TCell &cell = levelgrid[player.x + dx][player.y + dy];
            if (beside || cell.wall != 0 || cell.occupants[0] != 0) continue;
            putactor(attacker, player.x + dx, player.y + dy);
            beside = true;
        }
        ASSERT_TRUE(beside) << "no free cell beside the player in mission " << missionseed;
        for (int blow = 0; blow < 100 && player.hp > 0; ++blow)
            form->closecombat(attacker, playeractor);
        ASSERT_LE(player.hp, 0) << "a hundred blows left the player standing";
        EXPECT_EQ(player.state, dead);

        const Snapshot before(*form);
        const std::size_t draws = random.asked().size();
        testdriver().type(form->userinput, "w");
        EXPECT_EQ(form->userinput.Text(), "w") << "the command waits in the field";
        EXPECT_TRUE(Snapshot(*form).world == before.world) << "a command moved the dead player";
        EXPECT_EQ(random.asked().size(), draws);
    }

  protected:
    static void pressquit(TControl &control) { testdriver().quitkey(control); }
};

struct Screen {
    const char *name;
    void (*reach)(QuitKey &test, TForm1 &form); // brings the game to the screen
    TControl &(*keyboard)(TForm1 &form);        // the control that holds the keyboard
    std::size_t boxes;                          // the messages shown on the way
};

void PrintTo(const Screen &screen, std::ostream *out) {
    *out << screen.name;
}

class QuitKeyOnScreen : public QuitKey, public ::testing::WithParamInterface<Screen> {};

TEST_P(QuitKeyOnScreen, LeavesAndChangesNothing) {
    const Screen &screen = GetParam();
    screen.reach(*this, *form);
    ASSERT_EQ(messages.shown.size(), screen.boxes) << "the screen was not reached";
    TControl &keyboard = screen.keyboard(*form);
    keyboard.SetFocus();
    const Snapshot before(*form);
    const std::size_t draws = random.asked().size();

    pressquit(keyboard);

    EXPECT_TRUE(leaving());
    EXPECT_TRUE(Snapshot(*form) == before) << "the key changed the game or typed into a field";
    EXPECT_EQ(random.asked().size(), draws);
    EXPECT_EQ(messages.shown.size(), screen.boxes);
}

TControl &settingfield(TForm1 &form) {
    return form.settinglevelsize;
}
TControl &commandfield(TForm1 &form) {
    return form.userinput;
}

INSTANTIATE_TEST_SUITE_P(
    Everywhere, QuitKeyOnScreen,
    ::testing::Values(
        Screen{"settings screen", [](QuitKey &, TForm1 &) {}, settingfield, 0},
        Screen{"after a bad settings error box",
               [](QuitKey &, TForm1 &form) { ::beginmission(form, {.screensize = "abc"}); },
               settingfield, 1},
        Screen{"mission", [](QuitKey &test, TForm1 &) { test.beginmission(); }, commandfield, 6},
        Screen{"after the players death",
               [](QuitKey &test, TForm1 &) {
                   test.beginmission();
                   test.strikeplayerdown();
               },
               commandfield, 6}),
    namedbyrow{});

// Pressed in the first stage message, a real modal box: the box closes, no
// further box opens, and the level is built and the mission started just
// as when every box is dismissed with OK.
TEST_F(QuitKey, InAStageMessageClosesItAndTheMissionRunsOnUnseen) {
    // The mission with every box dismissed, in the test's window.
    beginmission();
    const Snapshot dismissed(*form);
    const std::vector<std::int32_t> draws = random.asked();
    ASSERT_EQ(messages.shown.size(), 6u);
    close();

    // The same mission in a fresh window, its boxes real.
    TestWindow fresh;
    ASSERT_TRUE(fresh.open());
    fresh.random.thenrandom(missionseed);
    std::vector<std::string> boxes;
    bool closedbykey = false;
    {
        const RealMessages real;
        // A box the key leaves open is closed by the watch, never left
        // blocking the test.
        const auto watch = testdriver().watchboxes([&](const TestDriver::Box &box) {
            boxes.push_back(box.text);
            if (boxes.size() == 1) closedbykey = testdriver().quitkeyinbox();
        });
        click(fresh.form->Panel1);
    }

    EXPECT_TRUE(leaving());
    EXPECT_EQ(boxes, std::vector<std::string>{"Random level..."});
    EXPECT_TRUE(closedbykey);
    EXPECT_TRUE(Snapshot(*fresh.form) == dismissed);
    EXPECT_EQ(fresh.random.asked(), draws);
}

} // namespace
