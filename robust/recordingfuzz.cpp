// libFuzzer target on the recording reader: any bytes are either refused
// with one line saying what is wrong, or read as a recording that the
// writer writes back into a text that reads as the same recording.
#include "app/recording.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

std::string written(const recording &game) {
    std::string text;
    for (const std::string &line : recordinglines(game))
        text += line + '\n';
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string text(reinterpret_cast<const char *>(data), size);
    std::string error;
    const recording game = readrecording(text, error);
    if (!error.empty()) {
        if (error.find('\n') != std::string::npos || !game.keys.empty()) std::abort();
        return 0;
    }
    const std::string again = written(game);
    const recording reread = readrecording(again, error);
    if (!error.empty() || written(reread) != again) std::abort();
    return 0;
}
