// Seeded missions played from the settings screen to the end of a fixed run
// of commands. One seed is one game: these pin whole games (the level, the
// actors' moves, the log), so a change that alters play cannot pass unseen.
#include "support/formfixture.h"
#include "platform/testaccess.h"
#include "support/levelfixture.h"
#include "world/world.h"

#include <QTest>

#include <gtest/gtest.h>

#include <sstream>

namespace {

struct Golden {
    const char *name;
    std::uint64_t seed;
    const char *level, *actors, *walls;
    const char *keys;
    const char *expected;
};

// The level with its living actors, the log, and the player's record.
std::string summary(const std::vector<std::string> &log) {
    std::ostringstream out;
    for (const std::string &row : showlevel()) out << row << '\n';
    for (const std::string &line : log) out << line << '\n';
    const TActor &player = actors[playeractor];
    out << "player " << playeractor << " at " << player.x << ',' << player.y << " facing "
        << player.facing << " hp " << player.hp << '\n';
    return out.str();
}

using GoldenRun = FormFixture;

TEST_F(GoldenRun, SeededMissionsPlayTheSameEveryTime) {
    const Golden rows[] = {
#include "goldenruns.inc"
    };
    for (const Golden &row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        random.thenrandom(row.seed);
        form->settinggamescreensize.SetText("15");
        form->settinglevelsize.SetText(row.level);
        form->settinglevelactors.SetText(row.actors);
        form->settinglevelwallpercentage.SetText(row.walls);
        click(form->Panel1);
        QTest::keyClicks(qtwidget(form->userinput), row.keys);
        EXPECT_EQ(summary(loglines()), row.expected);
    }
}

} // namespace
