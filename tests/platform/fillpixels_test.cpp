// The four-pixel writers: every count from none to past two cache lines, at
// every alignment of where they write (and of where a copy reads), write
// exactly their pixels and nothing around them.
#include "platform/canvas.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

TEST(PixelWriters, WriteExactlyTheCountAtAnyAlignment) {
    constexpr std::uint32_t untouched = 0x01020304, word = 0xFFC0C0C0;
    alignas(16) std::array<std::uint32_t, 52> source{};
    for (std::size_t i = 0; i < source.size(); ++i)
        source[i] = 0xFF000000u + static_cast<std::uint32_t>(i);
    for (std::size_t start = 0; start < 4; ++start)
        for (std::size_t from = 0; from < 4; ++from)
            for (std::size_t count = 0; count <= 40; ++count) {
                alignas(16) std::array<std::uint32_t, 48> filled{}, copied{};
                filled.fill(untouched);
                copied.fill(untouched);
                fillpixels(filled.data() + start, count, word);
                copypixels(copied.data() + start, source.data() + from, count);
                for (std::size_t i = 0; i < filled.size(); ++i) {
                    const bool inside = i >= start && i < start + count;
                    SCOPED_TRACE(testing::Message() << "start " << start << ", from " << from
                                                    << ", count " << count << ", pixel " << i);
                    ASSERT_EQ(filled[i], inside ? word : untouched);
                    ASSERT_EQ(copied[i], inside ? source[from + i - start] : untouched);
                }
            }
}

} // namespace
