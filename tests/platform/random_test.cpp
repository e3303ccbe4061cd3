#include "platform/random.h"
#include "testsupport/scriptedrandom.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Pcg32, OneSeedGivesOneSequence) {
    Pcg32 a(42), b(42), c(43);
    std::vector<std::int32_t> first, second, other;
    for (int i = 0; i < 8; ++i) {
        first.push_back(a.below(100));
        second.push_back(b.below(100));
        other.push_back(c.below(100));
    }
    EXPECT_EQ(first, second);
    EXPECT_NE(first, other);
}

// The published reference words of the generator for seed 42, stream 54.
TEST(Pcg32, MatchesTheReferenceWords) {
    Pcg32 generator(42, 54);
    for (std::uint32_t word :
         {0xa15c02b7u, 0x7b47f409u, 0xba1d3330u, 0x83d2f293u, 0xbfa4784bu, 0xcbed606eu})
        EXPECT_EQ(generator.next(), word);
}

TEST(Pcg32, DrawsStayBelowTheBoundAndZeroBoundsGiveZero) {
    Pcg32 generator(7);
    std::vector<int> seen(5, 0);
    for (int i = 0; i < 1000; ++i) {
        const std::int32_t r = generator.below(5);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 5);
        ++seen[static_cast<std::size_t>(r)];
    }
    for (int count : seen)
        EXPECT_GT(count, 100);
    EXPECT_EQ(generator.below(0), 0);
    EXPECT_EQ(generator.below(-3), 0);
    EXPECT_EQ(generator.below(1), 0);
}

// Pins the rejection of low words: with this bound (2^32 is two bounds and a
// half) a plain modulo would give the lower half of the answers 60 % of the
// draws rather than half.
TEST(Pcg32, LargeBoundsDrawEveryAnswerAlike) {
    constexpr std::int32_t bound = 1717986918;
    constexpr int draws = 4000;
    Pcg32 generator(2024);
    int lowerhalf = 0;
    for (int i = 0; i < draws; ++i)
        if (generator.below(bound) < bound / 2) ++lowerhalf;
    EXPECT_NEAR(lowerhalf, draws / 2, draws / 25); // five standard deviations
}

// A bounded draw is the remainder of the first word not below 2^32 mod n,
// worked out here by division, whatever bound came before it: bounds that
// change from draw to draw, powers of two, and bounds that reject a fifth of
// the words.
TEST(Pcg32, BoundedDrawIsTheRemainderOfTheFirstKeptWord) {
    const std::int32_t bounds[] = {100, 100,        99,         4,          2,         12,
                                   99,  1,          3,          7,          64,        1000,
                                   5,   1717986918, 2147483647, 1073741824, 1717986918};
    Pcg32 drawn(99), words(99);
    for (int round = 0; round < 300; ++round)
        for (const std::int32_t n : bounds) {
            const auto bound = static_cast<std::uint32_t>(n);
            std::uint32_t word = words.next();
            while (word < (0u - bound) % bound)
                word = words.next();
            ASSERT_EQ(drawn.below(n), static_cast<std::int32_t>(word % bound))
                << "bound " << n << ", round " << round;
        }
}

TEST(Random, GoesThroughTheInstalledSourceEvenForZero) {
    ScriptedRandom script;
    script.expect({{0, 0}, {100, 42}});
    EXPECT_EQ(Random(0), 0);
    EXPECT_EQ(Random(100), 42);
    EXPECT_EQ(script.asked(), (std::vector<std::int32_t>{0, 100}));
    Randomize();
    EXPECT_EQ(script.seeds(), 1);
}

TEST(ScriptedRandom, FailsATestThatLeavesScriptedDrawsUnasked) {
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedRandom script;
            script.expect({{4, 1}, {100, 7}});
            Random(4);
        },
        "1 scripted draw(s) were never asked for; the first is Random(100)");
}

} // namespace
