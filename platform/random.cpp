#include "platform/random.h"

#include <chrono>

void Pcg32::seed(std::uint64_t seed) {
    state_ = 0;
    next();
    state_ += seed;
    next();
}

std::uint32_t Pcg32::next() {
    const std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + increment_;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

std::int32_t Pcg32::below(std::int32_t n) {
    const std::uint32_t word = next();
    if (n <= 0) return 0;
    const auto bound = static_cast<std::uint32_t>(n);
    // Reject the few low words that would favour small answers.
    const std::uint32_t threshold = (0u - bound) % bound;
    std::uint32_t r = word;
    while (r < threshold)
        r = next();
    return static_cast<std::int32_t>(r % bound);
}

namespace {
Pcg32 defaultsource;
RandomSource *current = &defaultsource;
} // namespace

void Randomize() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    current->seed(static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

void Randomize(std::uint64_t seed) {
    current->seed(seed);
}

std::int32_t Random(std::int32_t n) {
    return current->below(n);
}

RandomSource *setrandomsource(RandomSource *source) {
    RandomSource *previous = current;
    current = source != nullptr ? source : &defaultsource;
    return previous == &defaultsource ? nullptr : previous;
}
