#pragma once
// The program's command line. Without options the game starts as ever:
// nothing is written, the window and the game are as they always were.
#include <string>
#include <vector>

struct options {
    std::string record;       // --record FILE: the game played, written into FILE
    std::string replay;       // --replay FILE: the game in FILE, played again
    double keyspersecond = 4; // --replay-speed N; 0: as fast as possible (max)
    bool check = false;       // --replay-check: no window, the pictures compared
    bool help = false;        // --help
    // What the options leave, the program's name first: the desktop's own
    // options (Qt's -platform, say).
    std::vector<char *> rest;
};

// Reads the command line; on a fault `error` says in one line what is wrong.
options readoptions(int argc, char **argv, std::string &error);

// What --help prints.
extern const char *const helptext;
