/*
 * Turns the command line into an options value: readoptions walks the arguments once, readspeed
 * checks a replay speed, and together refuses options that clash. A fault comes back as text in
 * error, and the first one found ends the walk. Words that match no option pass on through rest to
 * the application's own start, unless they begin with two dashes, which makes them a fault.
 */
#include "app/options.h"

#include <cstdlib>

const char *const helptext =
    "Usage: quorvex [OPTION]... [FILE]\n"
    "A single-window, turn-based tactical game.\n"
    "\n"
    "Every mission is kept as it is played, in the player's own folder\n"
    "($XDG_STATE_HOME/quorvex or ~/.local/state/quorvex on Linux,\n"
    "%LOCALAPPDATA%\\Quorvex on Windows; the last 100 missions).\n"
    "\n"
    "  FILE                watch the game recorded in FILE (a .qvx file)\n"
    "  --continue [FILE]   play on the last unfinished mission kept, or the one in\n"
    "                      FILE, from its last key\n"
    "  --no-history        keep nothing of this game (also: QUORVEX_NO_HISTORY=1)\n"
    "  --record FILE       record the game into FILE as it goes, too (its seed,\n"
    "                      the four settings and every key typed); FILE must not\n"
    "                      be there yet\n"
    "  --replay FILE       watch the game recorded in FILE\n"
    "  --replay-speed N    keys a second in a replay (default 4; 'max': as fast as\n"
    "                      possible)\n"
    "  --replay-check      with --replay: show no window, replay as fast as possible\n"
    "                      and compare each picture with the recording; exit 0 when\n"
    "                      all match, 1 naming the first key where they part\n"
    "  --help              print this and exit\n"
    "\n"
    "A recording that cannot be read is refused with one line on standard error\n"
    "and exit status 2, before any window opens. QUORVEX_SEED, a whole number,\n"
    "seeds the game (otherwise the clock does).\n";

namespace {

// The speed's text as keys a second: a number 0.1 … 1000, or max.
bool readspeed(const std::string &text, double &speed) {
    // Zero stands for no limit. A typed 0 cannot be mistaken for it, because numbers below 0.1 are
    // refused.
    if (text == "max") {
        speed = 0;
        return true;
    }
    // Letting through just digits and dots keeps out forms that strtod would take, such as 1e3,
    // -4, inf or a leading space.
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos) return false;
    char *end = nullptr;
    speed = std::strtod(text.c_str(), &end);
    // strtod stops at what it cannot use: for 1.2.3 it leaves end at the second dot, and for a
    // lone dot at the start, so both are refused.
    return *end == '\0' && speed >= 0.1 && speed <= 1000;
}

// The checks the options make together, once each has been read.
std::string together(const options &chosen) {
    // An empty string means that the option was not given, so --replay with an empty value counts
    // as absent here.
    if (chosen.check && chosen.replay.empty()) return "--replay-check wants --replay FILE";
    if (!chosen.record.empty() && !chosen.replay.empty())
        return "--record and --replay go one at a time";
    if (chosen.continuing && !chosen.replay.empty())
        return "--continue and --replay go one at a time";
    return {};
}

} // namespace

// The pointers in rest lead into the strings of arguments, so the caller must keep that vector
// alive and unchanged for as long as rest is in use.
options readoptions(std::vector<std::string> &arguments, std::string &error) {
    options chosen;
    error.clear();
    const std::size_t count = arguments.size();
    if (count > 0) chosen.rest.push_back(arguments[0].data());
    // A file as the only argument is a recording to watch: what opening a
    // .qvx from the desktop's file manager gives.
    if (count == 2 && !arguments[1].empty() && arguments[1][0] != '-') {
        chosen.replay = arguments[1];
        chosen.rest.push_back(nullptr);
        return chosen;
    }
    for (std::size_t i = 1; i < count && error.empty(); ++i) {
        const std::string &option = arguments[i];
        const bool valued =
            option == "--record" || option == "--replay" || option == "--replay-speed";
        // Without this test the ++i below would step past the last argument. The word that follows
        // is taken as the value whatever it looks like: --record --help names a file called
        // --help.
        if (valued && i + 1 >= count) {
            error = option + " wants a value";
            break;
        }
        if (option == "--record")
            chosen.record = arguments[++i];
        else if (option == "--replay")
            chosen.replay = arguments[++i];
        else if (option == "--replay-speed") {
            const std::string &value = arguments[++i];
            if (!readspeed(value, chosen.keyspersecond))
                error =
                    "--replay-speed wants keys a second, 0.1 ... 1000, or max; not '" + value + "'";
        } else if (option == "--continue") {
            // A next word that is not empty and has no leading dash is taken as the file:
            // --continue game.qvx fills continued, while --continue --no-history leaves it empty
            // and the choice to lastunfinished.
            chosen.continuing = true;
            // Its file, when one follows.
            if (i + 1 < count && !arguments[i + 1].empty() && arguments[i + 1][0] != '-')
                chosen.continued = arguments[++i];
        } else if (option == "--no-history")
            chosen.nohistory = true;
        else if (option == "--replay-check")
            chosen.check = true;
        else if (option == "--help")
            chosen.help = true;
        else if (option.rfind("--", 0) == 0)
            error = "unknown option '" + option + "'";
        else
            chosen.rest.push_back(arguments[i].data());
    }
    // A fault from the walk is kept as it is; the combinations are judged only when the walk found
    // none.
    if (error.empty()) error = together(chosen);
    // Ends the list with a null as argv does; main subtracts one from the size so as not to count
    // it.
    chosen.rest.push_back(nullptr);
    return chosen;
}
