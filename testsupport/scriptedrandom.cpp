/*
 * Installs itself as the random source while it lives and answers draws from the front of a queue.
 * Each bound is recorded before it is checked, so the draw numbers in failures start at 1.
 */
#include "testsupport/scriptedrandom.h"

#include "testsupport/checkfailure.h"

#include <string>

ScriptedRandom::ScriptedRandom() : previous_(setrandomsource(this)) {}

// A test that leaves scripted draws unasked has stopped checking the order of
// the draws it states: that fails it.
ScriptedRandom::~ScriptedRandom() {
    // Comes before the check, since the default failure handling ends the program.
    setrandomsource(previous_);
    if (!script_.empty())
        checkfailed(std::to_string(script_.size()) +
                    " scripted draw(s) were never asked for; the first is Random(" +
                    std::to_string(script_.front().bound) + ") answering " +
                    std::to_string(script_.front().answer));
}

std::int32_t ScriptedRandom::below(std::int32_t n) {
    asked_.push_back(n);
    if (script_.empty()) {
        if (fallback_) return fallback_->below(n);
        checkfailed("draw " + std::to_string(asked_.size()) + " of Random(" + std::to_string(n) +
                    ") is not in the script");
        // Reached only when the failure handler returns.
        return 0;
    }
    const Draw next = script_.front();
    // The entry is used up even if the bound differs, so later draws still meet their own entries.
    script_.pop_front();
    if (next.bound != n)
        checkfailed("draw " + std::to_string(asked_.size()) +
                    " asked for the wrong bound: Random(" + std::to_string(n) +
                    "), the script expected Random(" + std::to_string(next.bound) + ")");
    return next.answer;
}
