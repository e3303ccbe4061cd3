#include "support/scriptedrandom.h"

#include <gtest/gtest.h>

ScriptedRandom::ScriptedRandom() : previous_(setrandomsource(this)) {}

// A test that leaves scripted draws unasked has stopped checking the order of
// the draws it states: that fails it.
ScriptedRandom::~ScriptedRandom() {
    setrandomsource(previous_);
    if (!script_.empty())
        ADD_FAILURE() << script_.size()
                      << " scripted draw(s) were never asked for; the first is Random("
                      << script_.front().bound << ") answering " << script_.front().answer;
}

std::int32_t ScriptedRandom::below(std::int32_t n) {
    asked_.push_back(n);
    if (script_.empty()) {
        if (fallback_) return fallback_->below(n);
        ADD_FAILURE() << "draw " << asked_.size() << " of Random(" << n << ") is not in the script";
        return 0;
    }
    const Draw next = script_.front();
    script_.pop_front();
    EXPECT_EQ(next.bound, n) << "draw " << asked_.size() << " asked for the wrong bound";
    return next.answer;
}
