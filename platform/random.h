#pragma once
// Every random draw of the game comes from Random(n), backed by one
// replaceable source. The default source is PCG32 (O'Neill's permuted
// congruential generator, XSH-RR output, 64-bit state) with an unbiased
// bounded draw by rejection, so one seed plays the same game whatever the
// compiler or standard library.
#include <cstdint>

class RandomSource {
  public:
    virtual ~RandomSource() = default;
    virtual void seed(std::uint64_t seed) = 0;
    // A uniform whole number 0 … n − 1; 0 when n is 0 or below. Each call is
    // one draw, also when n leaves only one answer.
    virtual std::int32_t below(std::int32_t n) = 0;
};

class Pcg32 : public RandomSource {
  public:
    // One of 2^63 streams; the default is the generator's customary one.
    explicit Pcg32(std::uint64_t seed = 0x853c49e6748fea9bULL,
                   std::uint64_t stream = 0x6d1f1ce5ca5cadedULL)
        : increment_((stream << 1u) | 1u) {
        this->seed(seed);
    }
    void seed(std::uint64_t seed) override;
    std::int32_t below(std::int32_t n) override;
    std::uint32_t next();

  private:
    std::uint64_t state_ = 0;
    std::uint64_t increment_;
    // The last bound that is no power of two, with its rejection threshold
    // and the inverse that turns its remainders into multiplications (a
    // level draws thousands of times with one bound).
    std::uint32_t bound_ = 0, threshold_ = 0;
    std::uint64_t inverse_ = 0;
};

// Seeds the current source from the clock; returns the seed it took.
std::uint64_t Randomize();

// Seeds the current source with the given seed, so that a run can be played
// again draw for draw.
void Randomize(std::uint64_t seed);

// A draw of 0 … n − 1 from the current source; Random(0) is 0.
std::int32_t Random(std::int32_t n);

// Installs a source for all later draws and returns the one it replaces;
// nullptr puts the default generator back.
RandomSource *setrandomsource(RandomSource *source);
