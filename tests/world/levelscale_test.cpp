// A thousand seeded levels across the settings' whole range: whatever the
// size, wall percentage and actor count, the same rules hold.
#include "platform/random.h"
#include "support/failures.h"
#include "support/formfixture.h"
#include "testsupport/worldcheck.h"
#include "world/world.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iostream>
#include <string>
#include <vector>

namespace {

struct Setting {
    std::int32_t size, walls, actors;
};

// Level i of the thousand: every size 0 … 99 ten times, wall percentages
// −10 … 110 and actor counts 0 … 999, larger on larger levels, spread over
// them.
Setting settingof(int i) {
    return {i % 100, (i * 7) % 121 - 10, (i * 389) % 1000 * (i % 100) / 99};
}

bool wall(const std::vector<std::string> &level, int x, int y) {
    return level[std::size_t(y)][std::size_t(x)] == '#';
}

// Walls of one stage that the next has turned into floor, or a border cell
// without a wall; "" when none.
std::string lostwalls(const std::vector<std::string> &before,
                      const std::vector<std::string> &after) {
    for (std::size_t y = 0; y < before.size(); ++y)
        for (std::size_t x = 0; x < before.size(); ++x)
            if (before[y][x] == '#' && after[y][x] != '#')
                return "cell " + std::to_string(x) + "," + std::to_string(y);
    return "";
}

std::string brokenborder(const std::vector<std::string> &level) {
    const int last = static_cast<int>(level.size()) - 1;
    for (int i = 0; i <= last; ++i)
        for (const auto &[x, y] :
             {std::pair{i, 0}, std::pair{i, last}, std::pair{0, i}, std::pair{last, i}})
            if (!wall(level, x, y)) return "cell " + std::to_string(x) + "," + std::to_string(y);
    return "";
}

// The level after one close-spots pass as the rule reads: cell after cell,
// down each column, the columns from left to right, a cell with three or
// four walls among its neighbours inside the level becomes a wall, and the
// cells after it see it.
std::vector<std::string> closedspots(std::vector<std::string> level) {
    const int last = static_cast<int>(level.size()) - 1;
    for (int x = 0; x <= last; ++x)
        for (int y = 0; y <= last; ++y) {
            const int walls =
                (y > 0 && wall(level, x, y - 1)) + (x < last && wall(level, x + 1, y)) +
                (y < last && wall(level, x, y + 1)) + (x > 0 && wall(level, x - 1, y));
            if (walls > 2) level[std::size_t(y)][std::size_t(x)] = '#';
        }
    return level;
}

std::vector<std::string> wallsnow() {
    std::vector<std::string> rows;
    for (int y = 0; y <= levelsize; ++y) {
        std::string row;
        for (int x = 0; x <= levelsize; ++x)
            row += levelgrid[x][y].wall == 1 ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

class LevelScale : public FormFixture {
  protected:
    void SetUp() override {
        FormFixture::SetUp();
        missionlayout(1);
    }

    // Sets the level size and the two fields the generator reads, then
    // builds the level with its draws seeded from seed.
    void generate(const Setting &s, std::uint64_t seed) {
        levelsize = s.size;
        form->settinglevelwallpercentage.SetText(std::to_string(s.walls));
        form->settinglevelactors.SetText(std::to_string(s.actors));
        messages.shown.clear();
        Pcg32 draws(seed);
        RandomSource *previous = setrandomsource(&draws);
        form->generatelevel();
        setrandomsource(previous);
    }
};

// The world as the first generation of a seed left it.
TCell firstgrid[gridsize][gridsize];
TActor firstactors[actorslots];

TEST_F(LevelScale, AThousandSeededLevelsKeepTheirRules) {
    constexpr int levels = 1000;
    int toolittleroom = 0;
    RowFailures failures;
    for (int i = 0; i < levels; ++i) {
        const Setting s = settingof(i);
        const std::string row = "level " + std::to_string(i) + ": size " + std::to_string(s.size) +
                                ", walls " + std::to_string(s.walls) + ", actors " +
                                std::to_string(s.actors);
        SCOPED_TRACE(row);
        failures.startrow();
        const std::uint64_t seed = 1000 + std::uint64_t(i);

        // The walls as each stage's box shows them: after the random walls,
        // the border and each pass; then the level as left.
        std::vector<std::vector<std::string>> stages;
        messages.onshow = [&](const RecordingMessages::Shown &box) {
            if (box.text.find(" fit") == std::string::npos) stages.push_back(wallsnow());
        };
        generate(s, seed);
        messages.onshow = nullptr;
        stages.push_back(wallsnow());
        EXPECT_EQ(stages.size(), 7u);
        for (std::size_t k = 2; k < stages.size(); ++k) {
            EXPECT_EQ(brokenborder(stages[k]), "") << "border missing after stage " << k;
            EXPECT_EQ(lostwalls(stages[k - 1], stages[k]), "") << "a wall lost in stage " << k;
        }
        // Stages 3 … 6 each follow one close-spots pass.
        for (std::size_t k = 3; k < stages.size(); ++k)
            EXPECT_EQ(stages[k], closedspots(stages[k - 1])) << "pass " << k - 2;

        std::int32_t room = 0;
        for (int y = 1; y < s.size; ++y)
            for (int x = 1; x < s.size; ++x)
                room += levelgrid[x][y].wall == 0;
        EXPECT_EQ(actorcount, std::min(room, s.actors));
        toolittleroom += room < s.actors;
        EXPECT_EQ(messages.shown.size(), room < s.actors ? 7u : 6u) << "the box about room";

        worldcheck check;
        check.start(*form);
        EXPECT_EQ(check.after(*form), "");
        for (std::int32_t id = 1; id <= actorcount; ++id) {
            const TActor &a = actors[id];
            EXPECT_EQ(levelgrid[a.x][a.y].occupants[0], id);
            EXPECT_EQ(levelgrid[a.x][a.y].wall, 0);
        }

        std::memcpy(firstgrid, levelgrid, sizeof levelgrid);
        std::memcpy(firstactors, actors, sizeof actors);
        const std::vector<std::int32_t> first = {actorcount, playeractor, viewx, viewy};
        generate(s, seed);
        const std::vector<std::int32_t> second = {actorcount, playeractor, viewx, viewy};
        EXPECT_TRUE(std::memcmp(firstgrid, levelgrid, sizeof levelgrid) == 0 &&
                    std::memcmp(firstactors, actors, sizeof actors) == 0 && first == second)
            << "the same seed built another level";
        failures.endrow(row);
    }
    std::cout << "robustness: levels " << levels << " generated twice each, " << toolittleroom
              << " with too little room, ";
    failures.endsummary(std::cout, "all rules held", "broke a rule");
}

} // namespace
