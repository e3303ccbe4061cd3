/*
 * Turns the command line into a fuzzoptions value and builds the command that replays one mission.
 * Arguments are read left to right over the struct's defaults, and the first bad one ends the
 * program through refuse. The environment's scale is applied last, once the seed and the mission
 * count are settled.
 */
#include "robust/fuzzoptions.h"

#include "app/seedchoice.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>

namespace {

void printusage(std::FILE *to, const std::string &program) {
    std::fprintf(
        to,
        "usage: %s [--missions N] [--keys K] [--view V] [--first S] [--clock yes|no]\n"
        "          [--record DIR]\n"
        "       %s --seed S [--keys K] [--view V]\n"
        "Plays N missions (default 200) seeded S, S + 1, ... (default 1) in the real window,\n"
        "and one more seeded from the clock unless --clock no, checking the world's rules\n"
        "after every keystroke. A mission draws its view from 1 ... V (default 99, at most\n"
        "99) and takes K keys (default 2000) at views up to 12, fewer at larger views.\n"
        "--seed S plays that mission alone. QUORVEX_FUZZ_SCALE multiplies N.\n"
        "--record DIR records each mission into DIR/mission-S.qvx.\n"
        "Exits 1 on any broken rule, 2 on a bad command line.\n",
        program.c_str(), program.c_str());
}

// Never returns, so callers may use a checked value straight after the call.
[[noreturn]] void refuse(const std::string &program, const std::string &problem) {
    std::fprintf(stderr, "%s: %s\n", program.c_str(), problem.c_str());
    printusage(stderr, program);
    std::exit(2);
}

// A whole number in decimal digits within lowest … highest, or a refusal
// that names the option and its range.
std::uint64_t number(const fuzzoptions &o, const std::string &name, const char *text,
                     std::uint64_t lowest, std::uint64_t highest) {
    // Text that yields no seed leaves the optional empty and is refused like a number out of
    // range.
    const std::optional<std::uint64_t> value = readseed(text).seed;
    if (!value || *value < lowest || *value > highest)
        refuse(o.program, name + " wants a whole number " + std::to_string(lowest) + " ... " +
                              std::to_string(highest) + ", not '" + text + "'");
    return *value;
}

} // namespace

fuzzoptions readfuzzoptions(int argc, char **argv) {
    fuzzoptions o;
    // Set before any option is read, because usage and refusals print this name.
    if (argc > 0) o.program = argv[0];
    constexpr std::uint64_t anyseed = std::numeric_limits<std::uint64_t>::max();
    // Options come in name and value pairs, hence the step of two; --help takes no value and so is
    // tested before the check for one.
    for (int i = 1; i < argc; i += 2) {
        const std::string name = argv[i];
        if (name == "--help" || name == "-h") {
            printusage(stdout, o.program);
            std::exit(0);
        }
        if (i + 1 == argc) refuse(o.program, "option " + name + " wants a value");
        const char *value = argv[i + 1];
        if (name == "--missions")
            o.missions = static_cast<long>(number(o, name, value, 0, 1000000000));
        else if (name == "--keys")
            o.keys = static_cast<int>(number(o, name, value, 0, 1000000000));
        else if (name == "--view")
            o.view = static_cast<int>(number(o, name, value, 1, 99));
        else if (name == "--first")
            o.first = number(o, name, value, 0, anyseed);
        else if (name == "--seed") {
            // Shares its field with --first, so the later of the two on the line sets the seed.
            o.first = number(o, name, value, 0, anyseed);
            o.one = true;
        } else if (name == "--clock") {
            const std::string answer = value;
            if (answer != "yes" && answer != "no")
                refuse(o.program, "--clock wants yes or no, not '" + answer + "'");
            o.clock = answer == "yes";
        } else if (name == "--record") {
            o.record = value;
        } else {
            refuse(o.program, "unknown option '" + name + "'");
        }
    }
    // Scaled, a part of N missions from seed S plays N × scale from
    // (S − 1) × scale + 1, so the parts stay apart.
    if (const char *text = std::getenv("QUORVEX_FUZZ_SCALE"); text != nullptr && !o.one) {
        // Text that is no number reads as 0, and the lower bound of 1 then leaves the run
        // unscaled.
        const long scale = std::max(1L, std::atol(text));
        // With scale 10, 200 missions from seed 201 become 2000 from 2001, just after the 1 to
        // 2000 played by the part starting at seed 1.
        o.first = (o.first - 1) * static_cast<std::uint64_t>(scale) + 1;
        o.missions *= scale;
    }
    return o;
}

// Seed, keys and view are what a mission's plan is made from. The seed passed is the final one:
// --seed skips the scaling, so the command plays the same mission even with QUORVEX_FUZZ_SCALE
// set.
std::string replaycommand(const fuzzoptions &o, std::uint64_t seed) {
    return o.program + " --seed " + std::to_string(seed) + " --keys " + std::to_string(o.keys) +
           " --view " + std::to_string(o.view);
}
