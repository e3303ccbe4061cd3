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

namespace {

// word % bound for a bound of 2 or more, from inverse = ⌊(2^64 − 1) / bound⌋
// + 1, by multiplications alone: the fraction word / bound to 64 bits, times
// the bound, is the remainder in the upper 64 bits of the product.
std::uint32_t remainder(std::uint32_t word, std::uint64_t inverse, std::uint32_t bound) {
    const std::uint64_t fraction = inverse * word;
    const std::uint64_t high = (fraction >> 32) * bound;
    const std::uint64_t low = (fraction & 0xFFFFFFFFu) * bound;
    return static_cast<std::uint32_t>((high + (low >> 32)) >> 32);
}

} // namespace

std::int32_t Pcg32::below(std::int32_t n) {
    const std::uint32_t word = next();
    if (n <= 0) return 0;
    const auto bound = static_cast<std::uint32_t>(n);
    // A power of two divides 2^32: every word is kept, and the remainder is
    // its low bits.
    if ((bound & (bound - 1)) == 0) return static_cast<std::int32_t>(word & (bound - 1));
    if (bound != bound_) {
        bound_ = bound;
        inverse_ = UINT64_C(0xFFFFFFFFFFFFFFFF) / bound + 1;
        threshold_ = remainder(0u - bound, inverse_, bound);
    }
    // Reject the few low words that would favour small answers.
    std::uint32_t r = word;
    while (r < threshold_)
        r = next();
    return static_cast<std::int32_t>(remainder(r, inverse_, bound));
}

namespace {
Pcg32 defaultsource;
RandomSource *current = &defaultsource;
} // namespace

std::uint64_t Randomize() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto seed = static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
    current->seed(seed);
    return seed;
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
