#include "bench/floors.h"

#include "bench/pairtiming.h"

#include <cstring>

namespace {
int memsetturn = 0;
} // namespace

void memsetbits(void *first, std::size_t bytes) {
    std::memset(first, ++memsetturn % 2 == 0 ? 0x00 : 0xFF, bytes);
    clobbermemory();
}

void memsetfloor(TCanvas &canvas) {
    if (canvas.Width() <= 0 || canvas.Height() <= 0) return;
    const auto *first = reinterpret_cast<const char *>(canvas.ScanLine(0));
    const auto *end =
        reinterpret_cast<const char *>(canvas.ScanLine(canvas.Height() - 1) + canvas.Width());
    memsetbits(canvas.ScanLine(0), static_cast<std::size_t>(end - first));
}
