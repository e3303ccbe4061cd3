#include "app/options.h"

#include <cstdlib>

const char *const helptext =
    "Usage: quorvex [OPTION]...\n"
    "A single-window, turn-based tactical game.\n"
    "\n"
    "  --record FILE       play as usual and record the game into FILE as it goes\n"
    "                      (its seed, the four settings and every key typed)\n"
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
    if (text == "max") {
        speed = 0;
        return true;
    }
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos) return false;
    char *end = nullptr;
    speed = std::strtod(text.c_str(), &end);
    return *end == '\0' && speed >= 0.1 && speed <= 1000;
}

} // namespace

options readoptions(int argc, char **argv, std::string &error) {
    options chosen;
    error.clear();
    if (argc > 0) chosen.rest.push_back(argv[0]);
    for (int i = 1; i < argc && error.empty(); ++i) {
        const std::string option = argv[i];
        const bool valued =
            option == "--record" || option == "--replay" || option == "--replay-speed";
        if (valued && i + 1 >= argc) {
            error = option + " wants a value";
            break;
        }
        if (option == "--record")
            chosen.record = argv[++i];
        else if (option == "--replay")
            chosen.replay = argv[++i];
        else if (option == "--replay-speed") {
            const std::string value = argv[++i];
            if (!readspeed(value, chosen.keyspersecond))
                error =
                    "--replay-speed wants keys a second, 0.1 ... 1000, or max; not '" + value + "'";
        } else if (option == "--replay-check")
            chosen.check = true;
        else if (option == "--help")
            chosen.help = true;
        else if (option.rfind("--", 0) == 0)
            error = "unknown option '" + option + "'";
        else
            chosen.rest.push_back(argv[i]);
    }
    if (error.empty() && chosen.check && chosen.replay.empty())
        error = "--replay-check wants --replay FILE";
    if (error.empty() && !chosen.record.empty() && !chosen.replay.empty())
        error = "--record and --replay go one at a time";
    chosen.rest.push_back(nullptr);
    return chosen;
}
