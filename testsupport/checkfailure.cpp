/*
 * Passes a failed check to the installed handler, or prints it and exits with 1 when there is
 * none.
 */
#include "testsupport/checkfailure.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

// A local static is built on first use, so a handler can be set even during static initialisation.
std::function<void(const std::string &)> &handler() {
    static std::function<void(const std::string &)> current;
    return current;
}

} // namespace

void checkfailed(const std::string &what) {
    if (handler()) {
        handler()(what);
        return;
    }
    std::fprintf(stderr, "check failed: %s\n", what.c_str());
    std::exit(1);
}

std::function<void(const std::string &)>
setcheckfailure(std::function<void(const std::string &)> replacement) {
    return std::exchange(handler(), std::move(replacement));
}
