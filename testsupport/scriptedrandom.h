#pragma once
// A random source for tests: a script of (bound, answer) pairs. Every draw
// must ask for the next bound in the script; a wrong bound, a draw past the
// end, or a scripted draw never asked for is a failed check
// (testsupport/checkfailure.h). Optionally, draws past the end come from a
// seeded generator instead.
#include "platform/random.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

class ScriptedRandom : public RandomSource {
  public:
    struct Draw {
        std::int32_t bound;
        std::int32_t answer;
    };

    ScriptedRandom();
    ~ScriptedRandom() override;

    void expect(std::int32_t bound, std::int32_t answer) { script_.push_back({bound, answer}); }
    void expect(std::initializer_list<Draw> draws) { script_.insert(script_.end(), draws); }
    // After the script, answer from a seeded generator rather than fail.
    void thenrandom(std::uint64_t seed) { fallback_.emplace(seed); }

    std::size_t remaining() const { return script_.size(); }
    // Every bound asked for, in order, scripted or not.
    const std::vector<std::int32_t> &asked() const { return asked_; }
    int seeds() const { return static_cast<int>(seeded_.size()); }
    // Every seed given, in order; a scripted source ignores them.
    const std::vector<std::uint64_t> &seeded() const { return seeded_; }

    void seed(std::uint64_t seed) override { seeded_.push_back(seed); }
    std::int32_t below(std::int32_t n) override;

  private:
    std::deque<Draw> script_;
    std::vector<std::int32_t> asked_;
    std::optional<Pcg32> fallback_;
    std::vector<std::uint64_t> seeded_;
    RandomSource *previous_;
};
