// Every benchmark, printed as one table of ratios, on the desktop the build
// is for (Qt on its offscreen platform unless told otherwise).
//   quorvex_bench [--check] [--benchmark_filter=REGEX] [the runner's flags]
// Exits 0 after printing the table; with --check, exits 1 unless every row
// that ran met its goal (and at least one row with a goal ran).
#include "bench/benchrows.h"
#include "bench/runner.h"
#include "testsupport/testdriver.h"

#include <cstdio>
#include <cstring>

namespace {

bool check = false;

int finished(Table &table) {
    table.print();
    if (!check) return 0;
    std::printf("\n%s\n", table.allmet() ? "check: every row met its goal"
                                         : "check: a row MISSED its goal, failed, or none ran");
    return table.allmet() ? 0 : 1;
}

} // namespace

int main(int argc, char **argv) {
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--check") == 0)
            check = true;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    if (!startrunner(argc, argv)) return 1;
    const auto desktop = opendesktop(argc, argv);
    addframerows();
    addgenerationrows();
    addcontinuerows();
#ifdef QUORVEX_GAME_STARTUP
    addstartuprows(); // the pair of programs the Linux build makes
#endif
    static Table table;
    return runbenchmarks(table, finished);
}
