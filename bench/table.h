#pragma once
// The table every benchmark run prints: one row a figure, its ratio to its
// floor as the median and p10–p90 over the repetitions, and its goal. The
// rows and the table are the same on every build; what repeats a row's work
// is the build's runner (runner.h).
#include <map>
#include <string>
#include <vector>

// One repetition of a row's work, as the runner hands it over: the turns to
// take, and where the figures go.
class Repetition {
  public:
    virtual ~Repetition() = default;
    // Whether to take another turn. The work before the first call is not
    // counted: a repetition lasts from there until the runner has enough.
    virtual bool next() = 0;
    // Sets the counter `name` to this repetition's figure.
    virtual void set(const std::string &name, double value) = 0;
    // Ends the row: its work could not be done, for this reason.
    virtual void fail(const std::string &why) = 0;
};

struct tablerow {
    std::string counter; // the counter that holds the figure
    std::string figure, floor;
    double goal;            // 0: a figure shown for information, without a goal
    std::string unit = "×"; // what the figure counts: a ratio, unless told
    // A second floor timed in the same turns, beside the first, and the
    // counter of the figure over it; none when empty. The goal is the
    // first floor's.
    std::string secondcounter = {}, secondfloor = {};
};

// A benchmark: its work, and the rows of the table its counters fill.
struct benchmarkrows {
    std::string name;
    void (*run)(Repetition &);
    std::vector<tablerow> rows;
    int repetitions;
    int iterations; // the turns a repetition takes; 0: as many as fit in a short time
};

// Registers a benchmark whose counters fill `rows`, repeated `repetitions`
// times; `iterations` fixes the turns a repetition takes (0: as many as
// fit in a short time).
void addrows(const std::string &name, void (*run)(Repetition &), std::vector<tablerow> rows,
             int repetitions = 55, int iterations = 0);
// Every benchmark registered, in table order.
const std::vector<benchmarkrows> &registeredrows();

// The figures of the benchmarks that ran, and the table made of them.
class Table {
  public:
    // The first lines: the machine and the build. A figure unknown to the
    // runner is left out (cores, MHz 0; fewer than three load averages).
    static void printhead(int cores, double mhz, const std::vector<double> &load);

    // One repetition's counters of the benchmark, or the reason it failed.
    void record(const std::string &name, const std::map<std::string, double> &counters);
    void fail(const std::string &name, const std::string &why);

    // Prints the rows of every benchmark that ran, in table order.
    void print();

    // Whether at least one row with a goal ran and every such row met it
    // (a row that failed to run met none). Known once printed.
    bool allmet() const { return judged_ > 0 && missed_ == 0; }

  private:
    // Whether the benchmark ran: a figure recorded, or a failure.
    bool ran(const benchmarkrows &bench) const;
    std::map<std::string, std::map<std::string, std::vector<double>>> values_;
    std::map<std::string, std::string> errors_;
    int judged_ = 0, missed_ = 0;
};
