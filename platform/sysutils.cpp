/*
 * Converts between decimal text and 32-bit integers, reading digit by digit and refusing whatever
 * is not wholly a number in range.
 */
#include "platform/sysutils.h"

#include <limits>

std::int32_t StrToInt(const std::string &text) {
    auto fail = [&]() -> std::int32_t {
        throw EConvertError("'" + text + "' is not a valid integer value.");
    };
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // Catches both empty text and a sign alone.
    if (i == text.size()) return fail();
    // Worked in 64 bits and bounded at every digit, so no text can overflow.
    const std::int64_t limit = negative ? -std::int64_t{std::numeric_limits<std::int32_t>::min()}
                                        : std::int64_t{std::numeric_limits<std::int32_t>::max()};
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return fail();
        value = value * 10 + (c - '0');
        // For "2147483648" the last step gives 214748364 * 10 + 8, one above the positive limit,
        // and fails; after a minus sign the limit is one higher, so it passes and becomes the
        // lowest value.
        if (value > limit) return fail();
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

std::string IntToStr(std::int32_t value) {
    return std::to_string(value);
}
