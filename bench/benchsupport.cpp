#include "bench/benchsupport.h"

#include <QApplication>

#include <algorithm>
#include <cstdlib>
#include <ctime>

BenchWindow::BenchWindow(std::uint64_t seed) : random(seed), previous_(setrandomsource(&random)) {
    Application.Title = "Quorvex";
    form = std::make_unique<TForm1>();
    form->DoCreate();
    random.seed(seed);
    form->ShowCentred();
    QApplication::processEvents();
}

BenchWindow::~BenchWindow() {
    form.reset();
    setrandomsource(previous_);
}

void fillfloor(TCanvas &canvas, TColor colour) {
    canvas.FillBlock(0, 0, canvas.Width(), canvas.Height(), colour);
    benchmark::ClobberMemory();
}

namespace {

// Seconds of processor time this thread has used.
double threadseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

} // namespace

FloorRatio::FloorRatio(TCanvas &canvas) {
    // The best of several batches, so a stray interruption does not lower the ratio.
    constexpr int batches = 5, fills = 50;
    floorseconds_ = 1e9;
    for (int b = 0; b < batches; ++b) {
        const double begin = threadseconds();
        for (int f = 0; f < fills; ++f)
            fillfloor(canvas, f % 2 == 0 ? clBlack : clWhite);
        floorseconds_ = std::min(floorseconds_, (threadseconds() - begin) / fills);
    }
}

void FloorRatio::start() {
    started_ = threadseconds();
}

void FloorRatio::stop(benchmark::State &state) {
    const auto iterations =
        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["floors"] = (threadseconds() - started_) / iterations / floorseconds_;
}

int main(int argc, char **argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    QApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
