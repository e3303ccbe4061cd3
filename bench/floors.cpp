#include "bench/floors.h"

#include "bench/pairtiming.h"

#include <cstring>

namespace {

int fillturn = 0;

// The byte of the next fill: two values in turn, so no write is skipped.
int nextbyte() {
    return ++fillturn % 2 == 0 ? 0x00 : 0xFF;
}

// The C library's memset, called as a function: where the compiler would
// put an instruction of its own in the place of a memset it sees (the
// browser's memory.fill, with bulk memory), a call through a pointer it
// cannot see through stays the library's.
void *(*volatile librarymemset)(void *, int, std::size_t) = std::memset;

// The bytes from the first pixel of the bitmap to the end of its last.
std::size_t bitmapbytes(TCanvas &canvas) {
    const auto *first = reinterpret_cast<const char *>(canvas.ScanLine(0));
    const auto *end =
        reinterpret_cast<const char *>(canvas.ScanLine(canvas.Height() - 1) + canvas.Width());
    return static_cast<std::size_t>(end - first);
}

} // namespace

void memsetbits(void *first, std::size_t bytes) {
    librarymemset(first, nextbyte(), bytes);
    clobbermemory();
}

void memsetfloor(TCanvas &canvas) {
    if (canvas.Width() <= 0 || canvas.Height() <= 0) return;
    memsetbits(canvas.ScanLine(0), bitmapbytes(canvas));
}

#ifdef __EMSCRIPTEN__
// WebAssembly's bulk memory: the fill is one memory.fill, which the engine
// runs with its own native code. Enabled for this function alone, so the
// floor is there whether the rest of the build uses bulk memory or not.
[[gnu::target("bulk-memory")]] void enginefillbits(void *first, std::size_t bytes) {
    __builtin_memset(first, nextbyte(), bytes);
    clobbermemory();
}

void enginefillfloor(TCanvas &canvas) {
    if (canvas.Width() <= 0 || canvas.Height() <= 0) return;
    enginefillbits(canvas.ScanLine(0), bitmapbytes(canvas));
}
#endif
