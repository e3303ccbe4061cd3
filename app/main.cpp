#include "app/form1.h"
#include "app/options.h"
#ifdef __EMSCRIPTEN__
#include "app/pagerecording.h"
#endif
#include "app/recorder.h"
#include "app/recording.h"
#include "app/recordinglink.h"
#include "app/replay.h"

#include <cstdio>
#include <cstdlib>

namespace {

// A command line or a file the program cannot take: one line on stderr,
// status 2, before any window opens.
int refuse(const std::string &what) {
    std::fprintf(stderr, "quorvex: %s\n", what.c_str());
    return 2;
}

} // namespace

int main(int argc, char **argv) {
    std::string error;
    options chosen = readoptions(argc, argv, error);
    if (!error.empty()) return refuse(error + " (quorvex --help lists the options)");
    if (chosen.help) {
        std::fputs(helptext, stdout);
        return 0;
    }
    recording game;
    if (!chosen.replay.empty()) {
        game = readrecordingfile(chosen.replay, error);
        if (!error.empty()) return refuse(chosen.replay + ": " + error);
    }
#ifdef __EMSCRIPTEN__
    // The page's address, quorvex.html#game=..., holds a game to replay
    // (platform/web/recording.js); a damaged one is named as a file would
    // be, on the page, and the game starts as ever.
    if (const char *link = std::getenv("QUORVEX_GAME")) {
        game = readrecordinglink(link, error);
        if (error.empty())
            chosen.replay = "the game in the address";
        else
            refuse("the game in the address: " + error);
        error.clear();
        // quorvex.html?replaycheck#game=...: --replay-check's check, its
        // line on the page.
        chosen.check = chosen.check || std::getenv("QUORVEX_CHECK") != nullptr;
    }
    // The game a player plays is offered below the window, as a link and a
    // file (app/pagerecording.h); a replayed game is the link's own.
    if (chosen.replay.empty()) offergametopage();
#endif
    if (!chosen.record.empty() && !recordinto(chosen.record, error))
        return refuse(chosen.record + ": " + error);

    int rest = static_cast<int>(chosen.rest.size()) - 1;
    Application.Initialize(rest, chosen.rest.data(), chosen.check);
    Application.Title = "Quorvex";
    Application.SetDesktopEntry(QUORVEX_APPID);
    TForm1 *Form1 = nullptr; // the main window; the application owns it
    Application.CreateForm(Form1);
    if (chosen.check) {
        const auto parting = checkreplay(*Form1, game);
        Application.Finish();
        std::fprintf(parting ? stderr : stdout, "%s\n",
                     replayverdict(chosen.replay, game, parting).c_str());
        return parting ? 1 : 0;
    }
    if (!chosen.replay.empty() && !showreplay(*Form1, game, chosen.keyspersecond)) {
        // Ctrl+Q during the replay.
        Application.Finish();
        return 0;
    }
    return Application.Run();
}
