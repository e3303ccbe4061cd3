#pragma once
// The table every benchmark run prints: one row a figure, its ratio to its
// floor as the median and p10–p90 over the repetitions, and its goal.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

struct tablerow {
    std::string counter; // the benchmark's counter that holds the ratio
    std::string figure, floor;
    double goal;            // 0: a figure shown for information, without a goal
    std::string unit = "×"; // what the figure counts: a ratio, unless told
};

// Registers a benchmark whose counters are ratios, repeated `repetitions`
// times; `iterations` fixes the turns a repetition takes (0: as many as
// fit in a short time).
void addrows(const std::string &name, void (*run)(benchmark::State &), std::vector<tablerow> rows,
             int repetitions = 55, int iterations = 0);

// Prints the table once every benchmark has run.
class TableReporter : public benchmark::BenchmarkReporter {
  public:
    bool ReportContext(const Context &context) override;
    void ReportRuns(const std::vector<Run> &runs) override;
    void Finalize() override;

    // Whether at least one row with a goal ran and every such row met it
    // (a row that failed to run met none).
    bool allmet() const { return judged_ > 0 && missed_ == 0; }

  private:
    int judged_ = 0, missed_ = 0;
};
