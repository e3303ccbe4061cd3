#include "app/form1.h"
#include "app/history.h"
#include "app/missionlayout.h"
#include "app/options.h"
#ifdef __EMSCRIPTEN__
#include "app/pagerecording.h"
#endif
#include "app/recorder.h"
#include "app/recording.h"
#include "app/recordinglink.h"
#include "app/replay.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "world/world.h"

#include <cstdio>
#include <cstdlib>

namespace {

// A command line or a file the program cannot take: one line on stderr,
// status 2, before any window opens.
int refuse(const std::string &what) {
    std::fprintf(stderr, "quorvex: %s\n", what.c_str());
    return 2;
}

std::string overtext(const std::string &path) {
    return path + ": the mission is over (your creature died): nothing to continue; " +
           "quorvex --replay " + path + " shows it";
}

// The mission to continue, read; false with `error` when there is none to:
// `nothing` when no mission is left unfinished (a player who chose
// "Continue the last game" then gets a new game), else the file cannot be
// read.
bool choosecontinued(const options &chosen, std::string &path, recording &game, std::string &error,
                     bool &nothing) {
    path = chosen.continued.empty() ? lastunfinished(historyfolder(), error) : chosen.continued;
    nothing = !error.empty();
    if (nothing) return false;
    game = readrecordingfile(path, error);
    if (!error.empty()) error = path + ": " + error;
    nothing = error.empty() && missionover(game);
    if (nothing) error = overtext(path);
    return error.empty();
}

// Said on stderr and in a box over the window: a player who started the
// game from a menu sees no stderr.
void tell(TForm1 &form, const std::string &what) {
    std::fprintf(stderr, "quorvex: %s\n", what.c_str());
    form.ShowCentred();
    ShowMessage(what);
}

// Plays the continued mission to its last key at once, no box shown, and
// has the recording go on from there; false with `error` when the game no
// longer plays it as recorded, or it is over.
bool playon(TForm1 &form, const std::string &path, const recording &game, std::string &error) {
    if (const auto parting = replaytolastkey(form, game)) {
        error = replayverdict(path, game, parting) +
                "; a recording of another version of the game is not continued, and the file "
                "is left as it was";
        return false;
    }
    if (!playeralive()) {
        error = overtext(path);
        return false;
    }
    if (!recordcontinued(form, game, path, error)) {
        error = path + ": " + error;
        return false;
    }
    // The window first shows where the mission was played.
    form.ShowCentred();
    placemissionwindow(form);
    return true;
}

} // namespace

int main(int argc, char **argv) {
    std::vector<std::string> arguments = programarguments(argc, argv);
    std::string error;
    options chosen = readoptions(arguments, error);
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
    // The page's "Continue your game" puts the game it keeps among the
    // program's files and names it here (platform/web/keep.js).
    if (const char *kept = std::getenv("QUORVEX_CONTINUE")) {
        chosen.continuing = true;
        chosen.continued = kept;
    }
#endif
    std::string continued, nothingtocontinue;
    bool nothing = false;
    if (chosen.continuing && !choosecontinued(chosen, continued, game, error, nothing)) {
        if (!nothing) return refuse(error);
        nothingtocontinue = error + "; a new game begins";
        chosen.continuing = false;
        error.clear();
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
    // A game watched is not kept; a game played, or played on, is.
    if (chosen.continuing) holdrecording();
    if (chosen.replay.empty() && !chosen.nohistory) keephistory(historyfolder());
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
    if (!nothingtocontinue.empty()) tell(*Form1, nothingtocontinue);
    if (chosen.continuing && !playon(*Form1, continued, game, error)) {
        tell(*Form1, error);
        Application.Finish();
        return 2;
    }
    if (!chosen.replay.empty() && !showreplay(*Form1, game, chosen.keyspersecond)) {
        // Ctrl+Q during the replay.
        Application.Finish();
        return 0;
    }
    return Application.Run();
}
