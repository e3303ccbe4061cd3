#include "app/form1.h"
#include "app/options.h"
#include "app/recorder.h"
#include "app/recording.h"
#include "app/replay.h"

#include <cstdio>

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
