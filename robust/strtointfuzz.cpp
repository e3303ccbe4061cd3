// libFuzzer target on the text-to-whole-number conversion: any bytes either
// convert to the number they spell (an optional sign and decimal digits
// within 32 bits) or raise EConvertError naming the whole text.
#include "platform/sysutils.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// The number the text spells when it is an optional sign and 1 … n decimal
// digits within the signed 32-bit range; false otherwise.
bool spells(const std::string &text, std::int64_t &value) {
    std::size_t i = text.empty() || (text[0] != '+' && text[0] != '-') ? 0 : 1;
    if (i == text.size()) return false;
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > 2147483648LL) return false;
    }
    value = !text.empty() && text[0] == '-' ? -magnitude : magnitude;
    return value >= -2147483648LL && value <= 2147483647LL;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string text(reinterpret_cast<const char *>(data), size);
    std::int64_t expected = 0;
    const bool number = spells(text, expected);
    try {
        const std::int32_t value = StrToInt(text);
        if (!number || value != expected) std::abort();
    } catch (const EConvertError &error) {
        if (number || error.Message() != "'" + text + "' is not a valid integer value.")
            std::abort();
    }
    return 0;
}
