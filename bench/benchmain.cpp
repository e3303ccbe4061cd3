// Every benchmark, printed as one table of ratios. Qt runs on the offscreen
// platform unless told otherwise.
//   quorvex_bench [--check] [Google Benchmark's flags]
// Exits 0 after printing the table; with --check, exits 1 unless every row
// that ran met its goal (and at least one row with a goal ran).
#include "bench/benchrows.h"
#include "bench/table.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char **argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    bool check = false;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--check") == 0)
            check = true;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    QApplication app(argc, argv);
    addframerows();
    addgenerationrows();
    addstartuprows();
    TableReporter table;
    benchmark::RunSpecifiedBenchmarks(&table);
    benchmark::Shutdown();
    if (!check) return 0;
    std::printf("\n%s\n", table.allmet() ? "check: every row met its goal"
                                         : "check: a row MISSED its goal, failed, or none ran");
    return table.allmet() ? 0 : 1;
}
