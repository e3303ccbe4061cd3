#pragma once
// A figure and its floor timed in turns, one right after the other, their
// order swapped every turn, so both meet the machine in the same state. The
// ratio of their summed times is reported per repetition; the table takes
// the median and p10–p90 over the repetitions.
#include "bench/table.h"

// The clock the turns are timed by, in seconds: the thread's processor time
// where the system keeps it finely (Linux), elsewhere the finest clock on
// the wall there is (clock.cpp, win32/clock.cpp, web/clock.cpp).
double benchseconds();

// Keeps the compiler from leaving out or moving writes to memory that
// nothing reads afterwards: a floor's fill is all writes.
inline void clobbermemory() {
    asm volatile("" : : : "memory");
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
    // The same with a second floor beside the first, the three in turns,
    // each turn starting one further along: each takes every place in the
    // order as often as the others.
    template <class Floor, class Second, class Figure>
    void turn(Floor &&floor, Second &&second, Figure &&figure) {
        switch (turns_++ % 3) {
        case 0:
            figure_ += timed(figure);
            floor_ += timed(floor);
            second_ += timed(second);
            break;
        case 1:
            floor_ += timed(floor);
            second_ += timed(second);
            figure_ += timed(figure);
            break;
        default:
            second_ += timed(second);
            figure_ += timed(figure);
            floor_ += timed(floor);
            break;
        }
    }
    // Sets the counter `name` to figure time over floor time.
    void report(Repetition &repetition, const char *name = "ratio") const {
        repetition.set(name, floor_ > 0 ? figure_ / floor_ : 0);
    }
    // Sets the counter `name` to figure time over the second floor's time.
    void reportsecond(Repetition &repetition, const char *name) const {
        repetition.set(name, second_ > 0 ? figure_ / second_ : 0);
    }
    // The figure's time a turn, in microseconds.
    double figuremicroseconds() const { return turns_ > 0 ? figure_ * 1e6 / turns_ : 0; }

  private:
    template <class Work> static double timed(Work &work) {
        const double begin = benchseconds();
        work();
        return benchseconds() - begin;
    }
    long turns_ = 0;
    double floor_ = 0, second_ = 0, figure_ = 0;
};
