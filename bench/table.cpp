#include "bench/table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace {

struct registered {
    std::string name;
    std::vector<tablerow> rows;
};

std::vector<registered> &registry() {
    static std::vector<registered> rows;
    return rows;
}

// The value below which this fraction of the values lie, linearly between
// the two nearest.
double percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const double at = fraction * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(at));
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (at - static_cast<double>(below));
}

double p10(const std::vector<double> &values) {
    return percentile(values, 0.1);
}
double p90(const std::vector<double> &values) {
    return percentile(values, 0.9);
}

// Aggregates by benchmark name, then by statistic ("median", "p10", "p90"),
// then by counter.
std::map<std::string, std::map<std::string, benchmark::UserCounters>> results;
std::map<std::string, std::string> errors;

} // namespace

void addrows(const std::string &name, void (*run)(benchmark::State &), std::vector<tablerow> rows,
             int repetitions, int iterations) {
    auto *bench = benchmark::RegisterBenchmark(name.c_str(), run)
                      ->Repetitions(repetitions)
                      ->ComputeStatistics("p10", p10)
                      ->ComputeStatistics("p90", p90)
                      ->ReportAggregatesOnly(true)
                      ->Unit(benchmark::kMicrosecond);
    if (iterations > 0)
        bench->Iterations(iterations);
    else
        bench->MinTime(0.05);
    registry().push_back({name, std::move(rows)});
}

bool TableReporter::ReportContext(const Context &context) {
    std::printf("Machine: %d cores at %.0f MHz", context.cpu_info.num_cpus,
                context.cpu_info.cycles_per_second / 1e6);
    const auto &load = context.cpu_info.load_avg;
    if (load.size() >= 3) std::printf(", load average %.2f %.2f %.2f", load[0], load[1], load[2]);
    std::printf("\nEach figure over its floor, timed in turns in this run (%s build).\n\n",
                QUORVEX_BUILD_TYPE);
    std::fflush(stdout);
    return true;
}

void TableReporter::ReportRuns(const std::vector<Run> &runs) {
    for (const Run &run : runs) {
        const std::string name = run.run_name.function_name;
        if (run.error_occurred) errors[name] = run.error_message;
        if (run.run_type == Run::RT_Aggregate) results[name][run.aggregate_name] = run.counters;
    }
    std::fprintf(stderr, ".");
}

void TableReporter::Finalize() {
    std::fprintf(stderr, "\n");
    std::printf("| figure | floor | median | p10–p90 | goal |\n");
    std::printf("|---|---|---|---|---|\n");
    for (const registered &bench : registry()) {
        const auto found = results.find(bench.name);
        if (found == results.end() && errors.count(bench.name) == 0) continue; // filtered out
        for (const tablerow &row : bench.rows) {
            std::printf("| %s | %s | ", row.figure.c_str(), row.floor.c_str());
            if (found == results.end() || errors.count(bench.name) != 0) {
                std::printf("failed: %s | | |\n", errors[bench.name].c_str());
                ++judged_, ++missed_;
                continue;
            }
            const auto value = [&](const char *statistic) {
                return found->second[statistic][row.counter].value;
            };
            const double median = value("median");
            const char *unit = row.unit.c_str();
            std::printf("%.2f%s | %.2f–%.2f%s | ", median, unit, value("p10"), value("p90"), unit);
            if (row.goal > 0) {
                const bool met = median <= row.goal;
                std::printf("≤ %.2f%s %s |\n", row.goal, unit, met ? "met" : "MISSED");
                ++judged_, missed_ += met ? 0 : 1;
            } else
                std::printf("— |\n");
        }
    }
    std::fflush(stdout);
}
