#include "app/pagerecording.h"

#include "app/history.h"
#include "app/recorder.h"
#include "app/recording.h"
#include "app/recordinglink.h"

#include <emscripten/emscripten.h>

#include <cstdio>
#include <string>

namespace {

// What the page is told of the recording after each line: its link once
// the recording holds the mission's settings (Begin Mission clicked), else
// ""; whether the mission is over; and, for the offer to continue it, a
// line that names it.
struct told {
    std::string link, described;
    bool over = false;
    std::size_t keys = 0;
};

told tellof(const std::string &text) {
    std::string error;
    const recording game = readrecording(text, error);
    if (!error.empty()) return {};
    const std::size_t keys = game.keys.size();
    return {recordinglink(game),
            "seed " + std::to_string(game.seed) + ", settings " + game.screensize + " \u00b7 " +
                game.level + " \u00b7 " + game.actors + " \u00b7 " + game.walls + ", " +
                std::to_string(keys) + (keys == 1 ? " key" : " keys"),
            missionover(game), keys};
}

} // namespace

void offergametopage() {
    recordinmemory([](const std::string &text) {
        const told facts = tellof(text);
        // The page's side: platform/web/recording.js, and the keeping of the
        // mission, platform/web/keep.js.
        EM_ASM(
            {
                if (Module['recorded'])
                    Module['recorded'](UTF8ToString($0, $1), UTF8ToString($2), $3 != 0, $4,
                                       UTF8ToString($5));
            },
            text.data(), text.size(), facts.link.c_str(), facts.over ? 1 : 0,
            static_cast<int>(facts.keys), facts.described.c_str());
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
