// Seeded games replayed from their files in tests/golden. Each file holds a
// seed, the four settings and the keys typed, then what the game did, in
// order (see app/goldenplay.h). One seed is one game, so a change that
// alters play shows as the first line of a file that no longer holds.
//
// This test always compares. After a deliberate change of play, the files
// are rewritten from the game as it now plays by a program of its own,
// goldenrewrite (see docs/testing.md); a new game is a new file holding
// just its header.
#include "app/goldenplay.h"
#include "app/goldentext.h"

#include <gtest/gtest.h>

namespace {

const std::string goldendir = QUORVEX_GOLDEN_DIR;

class GoldenReplay : public ::testing::TestWithParam<std::string> {};

TEST_P(GoldenReplay, PlaysAsRecorded) {
    const std::string path = goldendir + "/" + GetParam() + ".txt";
    const std::vector<std::string> recorded = readlines(path);
    std::string error;
    const recording game = readgoldenheader(recorded, error);
    ASSERT_EQ(error, "") << path;
    const std::string difference = firstdifference(recorded, playgolden(game));
    if (!difference.empty()) ADD_FAILURE() << path << ", " << difference;
}

INSTANTIATE_TEST_SUITE_P(Games, GoldenReplay, ::testing::ValuesIn(goldengames(goldendir)),
                         [](const auto &info) { return info.param; });

} // namespace
