// Google Benchmark repeats each benchmark and finds how many turns a
// repetition takes; the table keeps each repetition's counters.
#include "bench/runner.h"

#include <benchmark/benchmark.h>

namespace {

// Lets benchmark functions written against Repetition drive the library's own loop: next() is its
// KeepRunning, so the library decides how many turns are timed. It holds a reference to the State
// and must not outlive the call that received it.
class LibraryRepetition : public Repetition {
  public:
    explicit LibraryRepetition(benchmark::State &state) : state_(state) {}
    bool next() override { return state_.KeepRunning(); }
    void set(const std::string &name, double value) override { state_.counters[name] = value; }
    void fail(const std::string &why) override { state_.SkipWithError(why.c_str()); }

  private:
    benchmark::State &state_;
};

class TableReporter : public benchmark::BenchmarkReporter {
  public:
    explicit TableReporter(Table &table) : table_(table) {}
    bool ReportContext(const Context &context) override {
        Table::printhead(context.cpu_info.num_cpus, context.cpu_info.cycles_per_second / 1e6,
                         context.cpu_info.load_avg);
        return true;
    }
    void ReportRuns(const std::vector<Run> &runs) override {
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Aggregate) continue; // the table makes its own
            // The name as registered, without the suffixes the library adds for repetitions or
            // iterations, because Table::ran and Table::print look results up by that name.
            const std::string name = run.run_name.function_name;
            // A failed run gives its message and no counters, so none of its figures enter a
            // median.
            if (run.error_occurred) {
                table_.fail(name, run.error_message);
                continue;
            }
            std::map<std::string, double> counters;
            for (const auto &[counter, value] : run.counters)
                counters[counter] = value.value;
            table_.record(name, counters);
        }
        std::fprintf(stderr, ".");
    }
    void Finalize() override { std::fprintf(stderr, "\n"); }

  private:
    Table &table_;
};

} // namespace

bool startrunner(int &argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize has already removed the flags it knows; whatever is left is reported and makes
    // this false.
    return !benchmark::ReportUnrecognizedArguments(argc, argv);
}

int runbenchmarks(Table &table, int (*finished)(Table &)) {
    for (const benchmarkrows &rows : registeredrows()) {
        auto *bench = benchmark::RegisterBenchmark(rows.name.c_str(),
                                                   [run = rows.run](benchmark::State &state) {
                                                       LibraryRepetition repetition(state);
                                                       run(repetition);
                                                   })
                          ->Repetitions(rows.repetitions)
                          ->Unit(benchmark::kMicrosecond);
        // A fixed count suits slow work: the start-up rows ask for 55 repetitions of 2 turns, so
        // each program goes first once per repetition. With no count, a repetition lasts at least
        // 0.05 s.
        if (rows.iterations > 0)
            bench->Iterations(rows.iterations);
        else
            bench->MinTime(0.05);
    }
    TableReporter reporter(table);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return finished(table);
}
