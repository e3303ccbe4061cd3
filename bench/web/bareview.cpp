// A bare canvas of the page, and the least a page can do to show a bitmap
// held in the program's memory on it: one putImageData of the bitmap's own
// bytes.
#include "bench/floors.h"

#include <emscripten.h>

#include <cstdint>
#include <vector>

namespace {

// clang-format off
EM_JS(int, bare_make, (int width, int height), {
    var canvas = document.createElement("canvas");
    canvas.width = width;
    canvas.height = height;
    document.body.appendChild(canvas);
    Module["barecanvases"] = Module["barecanvases"] || [];
    Module["barecanvases"].push(canvas);
    return Module["barecanvases"].length - 1;
});

EM_JS(void, bare_show, (int which, const void *bytes, int width, int height), {
    var canvas = Module["barecanvases"][which];
    var picture = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, bytes, width * height * 4),
                                width, height);
    canvas.getContext("2d").putImageData(picture, 0, 0);
});

EM_JS(void, bare_remove, (int which), {
    var canvas = Module["barecanvases"][which];
    if (canvas.parentNode) canvas.parentNode.removeChild(canvas);
});
// clang-format on

} // namespace

struct BareView::Parts {
    int width = 0, height = 0, canvas = 0;
    std::vector<std::uint32_t> words;
};

BareView::BareView(int width, int height) : parts_(std::make_unique<Parts>()) {
    parts_->width = width;
    parts_->height = height;
    parts_->words.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    parts_->canvas = bare_make(width, height);
}

BareView::~BareView() {
    bare_remove(parts_->canvas);
}

void BareView::frame() {
    memsetbits(parts_->words.data(), parts_->words.size() * sizeof(std::uint32_t));
    bare_show(parts_->canvas, parts_->words.data(), parts_->width, parts_->height);
}

const char *BareView::described() {
    return "a fill of the same bitmap + one `putImageData` of its bytes to a bare canvas of the "
           "same size";
}
