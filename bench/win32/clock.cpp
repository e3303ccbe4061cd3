// The turns' clock on Windows: the performance counter. Windows keeps a
// thread's processor time in whole ticks of the scheduler (15.6 ms; Wine's
// 10 ms), far coarser than a frame.
#include "bench/pairtiming.h"

#include <windows.h>

double benchseconds() {
    static const double tick = [] {
        LARGE_INTEGER frequency;
        QueryPerformanceFrequency(&frequency);
        return 1.0 / static_cast<double>(frequency.QuadPart);
    }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) * tick;
}
