#pragma once
// A figure and its floor timed in turns, one right after the other, their
// order swapped every turn, so both meet the machine in the same state. The
// ratio of their summed times is reported per repetition; the table takes
// the median and p10–p90 over the repetitions.
#include <benchmark/benchmark.h>

#include <ctime>

// Seconds of processor time this thread has used: other programs on the
// machine disturb it less than the clock on the wall.
inline double threadseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

class PairTiming {
  public:
    template <class Floor, class Figure> void turn(Floor &&floor, Figure &&figure) {
        if (++turns_ % 2 == 0) {
            floor_ += timed(floor);
            figure_ += timed(figure);
        } else {
            figure_ += timed(figure);
            floor_ += timed(floor);
        }
    }
    // Sets the counter `name` to figure time over floor time.
    void report(benchmark::State &state, const char *name = "ratio") const {
        state.counters[name] = floor_ > 0 ? figure_ / floor_ : 0;
    }

  private:
    template <class Work> static double timed(Work &work) {
        const double begin = threadseconds();
        work();
        return threadseconds() - begin;
    }
    long turns_ = 0;
    double floor_ = 0, figure_ = 0;
};
