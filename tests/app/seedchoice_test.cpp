// The run's seed: QUORVEX_SEED when it holds a whole number, else the clock.
#include "app/seedchoice.h"
#include "support/formfixture.h"
#include "support/rowname.h"
#include "testsupport/environment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <optional>

namespace {

// The choice of the seed is tested twice: readseed is called directly with a table of texts, and
// then a whole form is created with QUORVEX_SEED set, to see what reaches the random source and
// stderr. Text that is missing or empty gives no seed and no complaint, while text that is no
// whole number within 64 bits gives no seed and a complaint quoting it. The second part changes
// the process's environment, so its fixture puts the old value back.
struct SeedText {
    const char *name;
    const char *text; // nullptr: the variable is not set
    std::optional<std::uint64_t> seed;
    bool refused;
};

constexpr std::uint64_t largest = std::numeric_limits<std::uint64_t>::max();

TEST(SeedChoice, OnlyDecimalDigitsWithinSixtyFourBitsSeedTheGame) {
    // Leading zeros do not make a number octal: "007" is 7. The full-width digit is a digit to a
    // reader's eye but three bytes in UTF-8, none of them an ASCII digit.
    const SeedText rows[] = {
        {"not set", nullptr, std::nullopt, false},
        {"empty", "", std::nullopt, false},
        {"zero", "0", 0, false},
        {"a seed", "42", 42, false},
        {"leading zeros", "007", 7, false},
        {"the largest", "18446744073709551615", largest, false},
        {"one past the largest", "18446744073709551616", std::nullopt, true},
        {"twenty-one digits", "100000000000000000000", std::nullopt, true},
        {"minus", "-1", std::nullopt, true},
        {"plus", "+5", std::nullopt, true},
        {"leading space", " 7", std::nullopt, true},
        {"trailing space", "7 ", std::nullopt, true},
        {"letters", "abc", std::nullopt, true},
        {"digits then letters", "12abc", std::nullopt, true},
        {"hexadecimal", "0x10", std::nullopt, true},
        {"decimal point", "3.5", std::nullopt, true},
        {"full-width digit", "\xef\xbc\x91", std::nullopt, true},
    };
    for (const SeedText &row : rows) {
        SCOPED_TRACE(row.name);
        const seedchoice choice = readseed(row.text);
        EXPECT_EQ(choice.seed, row.seed);
        // A missing seed alone does not tell "not set" from "refused", so the complaint is checked
        // too. Only refused rows join row.text to a string, which a null pointer would not allow.
        if (row.refused) {
            EXPECT_NE(choice.complaint.find(std::string("\"") + row.text + "\""), std::string::npos)
                << choice.complaint;
            EXPECT_NE(choice.complaint.find("the clock seeds the game"), std::string::npos);
        } else {
            EXPECT_EQ(choice.complaint, "");
        }
    }
}

// The window's creation seeds the source exactly once: with QUORVEX_SEED's
// number, or from the clock (a value no test can know).
struct SeedAtCreation {
    const char *name;
    const char *text;
    std::optional<std::uint64_t> seed;
    // When empty, stderr must not mention the variable at all.
    const char *stderrtext;
};

// Creating the form is what reads the variable, so it has to be set before FormFixture::SetUp
// runs.
class SeedAtCreationTest : public FormFixture,
                           public ::testing::WithParamInterface<SeedAtCreation> {
  protected:
    void SetUp() override {
        // Copied into a string at once, because the pointer from getenv may no longer hold once
        // the variable is changed.
        if (const char *old = std::getenv("QUORVEX_SEED")) saved_ = old;
        setenvironment("QUORVEX_SEED", GetParam().text != nullptr
                                           ? std::optional<std::string>(GetParam().text)
                                           : std::nullopt);
        ::testing::internal::CaptureStderr();
        // Only the form's creation runs between the start and the end of the capture, so the text
        // kept is what that step printed.
        FormFixture::SetUp();
        stderrtext = ::testing::internal::GetCapturedStderr();
    }
    void TearDown() override {
        FormFixture::TearDown();
        // With nothing saved the variable is unset again, not left as an empty text.
        setenvironment("QUORVEX_SEED", saved_);
    }
    std::string stderrtext;

  private:
    std::optional<std::string> saved_;
};

TEST_P(SeedAtCreationTest, SeedsOnce) {
    const SeedAtCreation &row = GetParam();
    // Asserted, not expected, because front() below needs at least one seed in the list.
    ASSERT_EQ(random.seeds(), 1);
    // A seed from the clock can't be foretold, so for those rows the count above is the whole
    // check.
    if (row.seed) {
        EXPECT_EQ(random.seeded().front(), *row.seed);
    }
    if (*row.stderrtext == '\0') {
        EXPECT_EQ(stderrtext.find("QUORVEX_SEED"), std::string::npos) << stderrtext;
    } else {
        EXPECT_NE(stderrtext.find(row.stderrtext), std::string::npos) << stderrtext;
    }
}

INSTANTIATE_TEST_SUITE_P(
    FormCreate, SeedAtCreationTest,
    ::testing::Values(SeedAtCreation{"from the environment", "12345", 12345, ""},
                      SeedAtCreation{"the largest", "18446744073709551615", largest, ""},
                      SeedAtCreation{"not set", nullptr, std::nullopt, ""},
                      SeedAtCreation{"refused", "seven", std::nullopt,
                                     "QUORVEX_SEED \"seven\" is not a whole number"}),
    namedbyrow{});

} // namespace
