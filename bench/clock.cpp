#include "bench/pairtiming.h"

#if defined(_WIN32)
#include <windows.h>
#elif defined(__EMSCRIPTEN__)
#include <emscripten.h>
#else
#include <ctime>
#endif

double benchseconds() {
#if defined(_WIN32)
    // Windows keeps a thread's processor time in whole ticks of the
    // scheduler (15.6 ms; Wine's 10 ms): far coarser than a frame.
    static const double tick = [] {
        LARGE_INTEGER frequency;
        QueryPerformanceFrequency(&frequency);
        return 1.0 / static_cast<double>(frequency.QuadPart);
    }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) * tick;
#elif defined(__EMSCRIPTEN__)
    // The page's clock (performance.now), milliseconds.
    return emscripten_get_now() * 1e-3;
#else
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
#endif
}
