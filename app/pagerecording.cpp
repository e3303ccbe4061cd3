#include "app/pagerecording.h"

#include "app/recorder.h"
#include "app/recording.h"
#include "app/recordinglink.h"

#include <emscripten/emscripten.h>

#include <cstdio>
#include <string>

namespace {

// The recording's link: its payload once the recording holds the mission's
// settings (Begin Mission clicked), else "".
std::string linkof(const std::string &text) {
    std::string error;
    const recording game = readrecording(text, error);
    return error.empty() ? recordinglink(game) : std::string();
}

} // namespace

void offergametopage() {
    recordinmemory([](const std::string &text) {
        const std::string link = linkof(text);
        // The page's side: platform/web/recording.js.
        EM_ASM(
            {
                if (Module['recorded']) Module['recorded'](UTF8ToString($0, $1), UTF8ToString($2));
            },
            text.data(), text.size(), link.c_str());
    });
}

extern "C" EMSCRIPTEN_KEEPALIVE const char *quorvex_droppedlink(const char *path,
                                                                const char *name) {
    static std::string link;
    std::string error;
    const recording game = readrecordingfile(path, error);
    link = error.empty() ? recordinglink(game) : std::string();
    if (!error.empty()) std::fprintf(stderr, "quorvex: %s: %s\n", name, error.c_str());
    return link.c_str();
}
