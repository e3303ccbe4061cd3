// The turns' clock on Linux: the thread's processor time, which other
// programs on the machine disturb less than the clock on the wall.
#include "bench/pairtiming.h"

#include <ctime>

double benchseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}
