#pragma once
// What repeats the benchmarks' work and times it: Google Benchmark on Linux
// (libraryrunner.cpp), a small runner of our own on the builds it is not
// made for, Windows and the browser (ownrunner.cpp). Both take a filter of
// the benchmarks by name as --benchmark_filter=REGEX.
#include "bench/table.h"

// Takes the runner's flags out of the command line; false, after saying
// why, when one is not understood.
bool startrunner(int &argc, char **argv);

// Prints the table's head, runs every registered benchmark the flags select
// into `table`, then hands it to `finished` and returns what that returns.
// In the browser the repetitions run one at a time from the page's event
// loop, so the page stays alive between them: the call returns to the page
// at once, and the program ends with what `finished` returns.
int runbenchmarks(Table &table, int (*finished)(Table &));
