/*
 * Takes the run's seed from an environment variable or the clock: readseed only parses and words
 * the complaint, and seedgame prints it and does the seeding.
 */
#include "app/seedchoice.h"

#include "platform/random.h"

#include <cstdio>
#include <cstdlib>
#include <limits>

seedchoice readseed(const char *text) {
    if (text == nullptr || *text == '\0') return {};
    constexpr std::uint64_t largest = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t value = 0;
    const char *c = text;
    for (; *c >= '0' && *c <= '9'; ++c) {
        const auto digit = static_cast<std::uint64_t>(*c - '0');
        // Checked before multiplying, so the value can't wrap. After 1844674407370955161 a 5 still
        // fits but a 6 stops the loop on that digit, which refuses the text.
        if (value > (largest - digit) / 10) break;
        value = value * 10 + digit;
    }
    if (*c == '\0') return {value, {}};
    return {std::nullopt, "QUORVEX_SEED \"" + std::string(text) +
                              "\" is not a whole number 0 ... 18446744073709551615;"
                              " the clock seeds the game."};
}

std::uint64_t seedgame() {
    const seedchoice choice = readseed(std::getenv("QUORVEX_SEED"));
    if (!choice.complaint.empty()) std::fprintf(stderr, "%s\n", choice.complaint.c_str());
    // Tests whether a seed is present, not its value, so 0 counts as a seed.
    if (!choice.seed) return Randomize();
    Randomize(*choice.seed);
    return *choice.seed;
}
