// The runner of the builds Google Benchmark is not made for: each benchmark
// repeated as often as it asks, each repetition taking its fixed turns or
// as many as fit in 50 ms, as the library does it on Linux. In the browser
// each repetition runs from the page's event loop, so the page answers its
// runner between them.
#include "bench/runner.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <regex>
#include <thread>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

using clock_type = std::chrono::steady_clock;
constexpr std::chrono::milliseconds shortest{50};

class OwnRepetition : public Repetition {
  public:
    explicit OwnRepetition(int iterations) : iterations_(iterations) {}
    bool next() override {
        if (failed_) return false;
        if (turns_ == 0) start_ = clock_type::now();
        if (iterations_ > 0 ? turns_ >= iterations_
                            : turns_ > 0 && clock_type::now() - start_ >= shortest)
            return false;
        ++turns_;
        return true;
    }
    void set(const std::string &name, double value) override { counters[name] = value; }
    void fail(const std::string &why) override {
        failed_ = true;
        error = why;
    }

    std::map<std::string, double> counters;
    std::string error;
    bool failed() const { return failed_; }

  private:
    int iterations_;
    int turns_ = 0;
    bool failed_ = false;
    clock_type::time_point start_;
};

std::regex selected(".");

// The benchmarks still to run: the next one and its next repetition.
struct progress {
    Table *table;
    int (*finished)(Table &);
    std::size_t benchmark = 0;
    int repetition = 0;
} run;

// Runs the next repetition; false once every one has run.
bool step() {
    const auto &all = registeredrows();
    while (run.benchmark < all.size() && !std::regex_search(all[run.benchmark].name, selected))
        ++run.benchmark;
    if (run.benchmark == all.size()) return false;
    const benchmarkrows &rows = all[run.benchmark];
    OwnRepetition repetition(rows.iterations);
    rows.run(repetition);
    if (repetition.failed())
        run.table->fail(rows.name, repetition.error);
    else
        run.table->record(rows.name, repetition.counters);
    std::fprintf(stderr, ".");
    if (repetition.failed() || ++run.repetition == rows.repetitions) {
        ++run.benchmark;
        run.repetition = 0;
    }
    return true;
}

int finish() {
    std::fprintf(stderr, "\n");
    return run.finished(*run.table);
}

#ifdef __EMSCRIPTEN__
void stepinpage(void *) {
    if (step())
        emscripten_async_call(stepinpage, nullptr, 0);
    else
        emscripten_force_exit(finish()); // the page kept it alive till now
}
#endif

} // namespace

bool startrunner(int &argc, char **argv) {
#ifdef _WIN32
    // The table's lines as they are printed, UTF-8 and ending in a line
    // feed alone, as on the other builds.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    const char flag[] = "--benchmark_filter=";
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], flag, sizeof flag - 1) != 0) {
            argv[kept++] = argv[i];
            continue;
        }
        try {
            selected = std::regex(argv[i] + sizeof flag - 1);
        } catch (const std::regex_error &error) {
            std::fprintf(stderr, "The filter %s is no regular expression: %s\n",
                         argv[i] + sizeof flag - 1, error.what());
            return false;
        }
    }
    argc = kept;
    for (int i = 1; i < argc; ++i) {
        std::fprintf(stderr, "Unknown argument: %s\n", argv[i]);
        return false;
    }
    return true;
}

int runbenchmarks(Table &table, int (*finished)(Table &)) {
#ifdef __EMSCRIPTEN__
    const int cores = EM_ASM_INT({ return navigator.hardwareConcurrency || 0; });
#else
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
#endif
    Table::printhead(cores, 0, {});
    run = {&table, finished};
#ifdef __EMSCRIPTEN__
    emscripten_async_call(stepinpage, nullptr, 0);
    emscripten_exit_with_live_runtime();
#endif
    while (step()) {
    }
    return finish();
}
