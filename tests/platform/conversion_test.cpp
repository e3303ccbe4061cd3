/*
 * Checks the integer conversions both ways: StrToInt against a table of texts it takes and one it
 * refuses by throwing EConvertError, IntToStr against two plain values.
 */
#include "platform/sysutils.h"

#include <gtest/gtest.h>

namespace {

struct Accepted {
    const char *text;
    std::int32_t value;
};

TEST(StrToInt, AcceptsASignAndDecimalDigitsWithinThirtyTwoBits) {
    // The lowest value is written as a subtraction because 2147483648 by itself does not fit a
    // 32-bit int.
    const Accepted rows[] = {{"0", 0},
                             {"61", 61},
                             {"-5", -5},
                             {"+7", 7},
                             {"007", 7},
                             {"-0", 0},
                             {"2147483647", 2147483647},
                             {"-2147483648", -2147483647 - 1}};
    for (const Accepted &row : rows)
        EXPECT_EQ(StrToInt(row.text), row.value) << row.text;
}

TEST(StrToInt, RefusesEverythingElseNamingTheText) {
    // 2147483648 and -2147483649 lie one past each end of the range; the last row holds digits
    // outside ASCII.
    const char *rows[] = {"",  " 5",  "5 ",  "abc",         "0x10",       "$10",         "1.5", "+",
                          "-", "--1", "1e3", "99999999999", "2147483648", "-2147483649", "١٢"};
    for (const char *text : rows) {
        try {
            StrToInt(text);
            // Reached only when nothing was thrown; it records the failure and lets the remaining
            // rows run.
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const EConvertError &error) {
            EXPECT_EQ(error.Message(), std::string("'") + text + "' is not a valid integer value.");
        }
    }
}

TEST(IntToStr, WritesDecimalDigitsWithoutPadding) {
    EXPECT_EQ(IntToStr(7), "7");
    EXPECT_EQ(IntToStr(-12), "-12");
}

} // namespace
