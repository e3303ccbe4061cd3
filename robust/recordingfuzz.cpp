// libFuzzer target on the recording reader: any bytes are either refused
// with one line saying what is wrong, or read as a recording that the
// writer writes back into a text that reads as the same recording; and
// the same bytes as a game's link, refused alike or read as a game whose
// link reads back as the same game.
#include "app/recording.h"
#include "app/recordinglink.h"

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

// The bytes as a link's payload.
void readaslink(const std::string &payload) {
    std::string error;
    const recording game = readrecordinglink(payload, error);
    if (!error.empty()) {
        if (error.find('\n') != std::string::npos || !game.keys.empty()) std::abort();
        return;
    }
    const recording again = readrecordinglink(recordinglink(game), error);
    if (!error.empty() || written(again) != written(game)) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string text(reinterpret_cast<const char *>(data), size);
    readaslink(text);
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
