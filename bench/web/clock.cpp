// The turns' clock in the browser: the page's (performance.now), which keeps
// to 5 µs on a page served isolated from other origins (testsupport/web/).
#include "bench/pairtiming.h"

#include <emscripten.h>

double benchseconds() {
    return emscripten_get_now() * 1e-3;
}
