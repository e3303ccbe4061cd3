/*
 * Keeps the registered benchmarks and the figures of their repetitions, and prints both as a
 * Markdown table on standard output. addrows fills one registry for the whole process; the runners
 * walk it to run the work, and print walks it again, so rows come out in registration order.
 * Results arrive through record or fail under the registered name, which ties them back to their
 * rows. print also counts the judged and missed rows, so those counts are set once it has run.
 */
#include "bench/table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Built on first use, so registering does not depend on initialisation order. A later push_back
// may move the elements, so registration must be over before anyone walks them.
std::vector<benchmarkrows> &registry() {
    static std::vector<benchmarkrows> rows;
    return rows;
}

// The value below which this fraction of the values lie, linearly between
// the two nearest.
double percentile(std::vector<double> values, double fraction) {
    // Without this, size() - 1 would wrap around for an empty list.
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    // For the values 1, 2, 3, 4, 10 and fraction 0.9, this is 3.6: the result lies 0.6 of the way
    // from 4 to 10, at 7.6.
    const double at = fraction * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(at));
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (at - static_cast<double>(below));
}

// A figure's median and its p10–p90, each followed by the unit, and the
// cells' ends.
void printspread(const std::vector<double> &values, const char *unit) {
    std::printf("%.2f%s | %.2f–%.2f%s | ", percentile(values, 0.5), unit, percentile(values, 0.1),
                percentile(values, 0.9), unit);
}

} // namespace

void addrows(const std::string &name, void (*run)(Repetition &), std::vector<tablerow> rows,
             int repetitions, int iterations) {
    registry().push_back({name, run, std::move(rows), repetitions, iterations});
}

const std::vector<benchmarkrows> &registeredrows() {
    return registry();
}

void Table::printhead(int cores, double mhz, const std::vector<double> &load) {
    std::printf("Machine: ");
    // Zero or an empty load means unknown and is left out; the runner without the library passes
    // no clock rate and no load.
    if (cores > 0) std::printf("%d cores", cores);
    if (mhz > 0) std::printf(" at %.0f MHz", mhz);
    if (load.size() >= 3) std::printf(", load average %.2f %.2f %.2f", load[0], load[1], load[2]);
    std::printf("\nEach figure over its floor, timed in turns in this run (%s build).\n\n",
                QUORVEX_BUILD_TYPE);
    std::fflush(stdout);
}

void Table::record(const std::string &name, const std::map<std::string, double> &counters) {
    auto &values = values_[name];
    for (const auto &[counter, value] : counters)
        values[counter].push_back(value);
}

void Table::fail(const std::string &name, const std::string &why) {
    // One failed repetition marks all the benchmark's rows as failed, even if others recorded
    // figures; a later message replaces an earlier one.
    errors_[name] = why;
}

bool Table::ran(const benchmarkrows &bench) const {
    return values_.count(bench.name) > 0 || errors_.count(bench.name) > 0;
}

void Table::print() {
    // The columns of a second floor only where a row that ran has one.
    bool second = false;
    for (const benchmarkrows &bench : registeredrows())
        for (const tablerow &row : bench.rows)
            second = second || (ran(bench) && !row.secondcounter.empty());
    if (second) {
        std::printf("| figure | floor | median | p10–p90 | second floor | median | p10–p90 | "
                    "goal (first floor) |\n");
        std::printf("|---|---|---|---|---|---|---|---|\n");
    } else {
        std::printf("| figure | floor | median | p10–p90 | goal |\n");
        std::printf("|---|---|---|---|---|\n");
    }
    // Reset so that printing again does not count rows twice.
    judged_ = missed_ = 0;
    for (const benchmarkrows &bench : registeredrows()) {
        if (!ran(bench)) continue; // filtered out
        const auto found = values_.find(bench.name);
        const auto error = errors_.find(bench.name);
        for (const tablerow &row : bench.rows) {
            std::printf("| %s | %s | ", row.figure.c_str(), row.floor.c_str());
            // A counter that was never set gets an empty list here, which the next test reports as
            // "no figure".
            const auto values = found == values_.end() ? nullptr : &found->second[row.counter];
            if (error != errors_.end() || values == nullptr || values->empty()) {
                // The blanks fill the row to the head's width: five cells, or eight with a second
                // floor.
                std::printf("failed: %s | |%s |\n",
                            error != errors_.end() ? error->second.c_str() : "no figure",
                            second ? " | | |" : "");
                // A failed row counts as missed even if it has no goal.
                ++judged_, ++missed_;
                continue;
            }
            const double median = percentile(*values, 0.5);
            const char *unit = row.unit.c_str();
            printspread(*values, unit);
            if (second) {
                const auto beside =
                    row.secondcounter.empty() ? nullptr : &found->second[row.secondcounter];
                if (beside == nullptr || beside->empty())
                    std::printf("— | | | ");
                else {
                    std::printf("%s | ", row.secondfloor.c_str());
                    printspread(*beside, unit);
                }
            }
            if (row.goal > 0) {
                // The unrounded median is compared, so 1.104 prints as 1.10 but misses a goal of
                // 1.1. A goal of 0 means the figure is shown and not judged.
                const bool met = median <= row.goal;
                std::printf("≤ %.2f%s %s |\n", row.goal, unit, met ? "met" : "MISSED");
                ++judged_, missed_ += met ? 0 : 1;
            } else
                std::printf("— |\n");
        }
    }
    std::fflush(stdout);
}
