// The four-pixel fill: every count from none to past two cache lines, at
// every alignment, writes exactly its pixels and nothing around them.
#include "platform/canvas.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

TEST(FillPixels, WritesExactlyTheCountAtAnyAlignment) {
    constexpr std::uint32_t untouched = 0x01020304, word = 0xFFC0C0C0;
    for (std::size_t start = 0; start < 4; ++start)
        for (std::size_t count = 0; count <= 40; ++count) {
            alignas(16) std::array<std::uint32_t, 48> pixels{};
            pixels.fill(untouched);
            fillpixels(pixels.data() + start, count, word);
            for (std::size_t i = 0; i < pixels.size(); ++i) {
                const bool inside = i >= start && i < start + count;
                EXPECT_EQ(pixels[i], inside ? word : untouched)
                    << "start " << start << ", count " << count << ", pixel " << i;
            }
        }
}

} // namespace
