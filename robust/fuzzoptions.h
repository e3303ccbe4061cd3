#pragma once
// The fuzzed missions' command line:
//
//   missionfuzz [--missions N] [--keys K] [--view V] [--first S] [--clock yes|no]
//               [--record DIR]
//   missionfuzz --seed S [--keys K] [--view V]
//   missionfuzz --help
//
// Each mission draws its view from 1 … V (default 99) and takes K keys
// (default 2000) at a view up to 12, fewer at larger views (keysforview).
// Plays N missions (default 200) with seeds S, S + 1, … (default 1 …) and
// one more seed taken from the clock (unless --clock no); --seed S plays that
// one mission alone, exactly as before. QUORVEX_FUZZ_SCALE multiplies the
// number of missions. --record DIR writes each mission's recording (the
// game's own, app/recorder.h) into DIR/mission-S.qvx, for the other builds
// to replay.
#include <cstdint>
#include <string>

struct fuzzoptions {
    long missions = 200;
    int keys = 2000;
    int view = 99; // the largest view a mission may draw
    std::uint64_t first = 1;
    bool one = false;  // --seed: that mission alone
    bool clock = true; // one more mission, seeded from the clock
    std::string program = "missionfuzz";
    std::string record; // a folder for the missions' recordings; empty: none
};

// The options of this command line. --help prints how to call the program
// and exits 0; an unknown option, a missing value or a value out of its
// range prints what is wrong and how to call it, and exits 2.
fuzzoptions readfuzzoptions(int argc, char **argv);

// The command that plays one mission of these options alone, exactly again.
std::string replaycommand(const fuzzoptions &o, std::uint64_t seed);
