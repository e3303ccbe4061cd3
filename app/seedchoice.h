#pragma once
// Where a run's seed comes from. The environment variable QUORVEX_SEED, when
// it holds a whole number 0 … 18446744073709551615 in decimal digits (nothing
// else: no sign, no spaces), seeds the game, so a run can be played again
// exactly; unset or empty, the clock seeds it. Any other text is refused with
// a line on stderr, and the clock seeds the game.
#include <cstdint>
#include <optional>
#include <string>

struct seedchoice {
    std::optional<std::uint64_t> seed; // none: seed from the clock
    std::string complaint;             // why the text was refused; empty when it was not
};

// Reads the text of QUORVEX_SEED; nullptr when the variable is not set.
seedchoice readseed(const char *text);

// Seeds the random source once, from QUORVEX_SEED or else the clock;
// returns the seed it took.
std::uint64_t seedgame();
