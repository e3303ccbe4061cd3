#pragma once
// The program's command line. Without options the game starts as ever,
// its mission kept in the player's history (app/history.h).
#include <string>
#include <vector>

struct options {
    std::string record;       // --record FILE: the game played, written into FILE
    std::string replay;       // --replay FILE, or FILE alone: the game in FILE, played again
    bool continuing = false;  // --continue [FILE]: a mission played on from its last key
    std::string continued;    // its FILE; empty: the last unfinished mission kept
    bool nohistory = false;   // --no-history: nothing kept
    double keyspersecond = 4; // --replay-speed N; 0: as fast as possible (max)
    bool check = false;       // --replay-check: no window, the pictures compared
    bool help = false;        // --help
    // What the options leave, the program's name first: the desktop's own
    // options (Qt's -platform, say).
    std::vector<char *> rest;
};

// Reads the command line, the program's name first; on a fault `error`
// says in one line what is wrong.
options readoptions(std::vector<std::string> &arguments, std::string &error);

// What --help prints.
extern const char *const helptext;
