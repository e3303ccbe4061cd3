#pragma once
// The rules the world keeps between any two events of a mission, as one
// check. It remembers what the rules compare against (the walls at mission
// start, every actor's last hp, state and cell, the log read so far):
//
//   worldcheck check;
//   check.start(*form);                        // once the level is built
//   ... one event ...
//   const std::string problem = check.after(*form);   // empty: all rules hold
//
// A broken rule is reported as "<rule>: <where>: <values>", one line each.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TForm1;

class worldcheck {
  public:
    // Takes the world as it stands as the starting point; checks nothing.
    void start(const TForm1 &form);
    // Checks every rule against the world now and against what was
    // remembered, then remembers the world now.
    std::string after(const TForm1 &form);

  private:
    struct actorseen {
        std::int32_t hp, state, x, y;
        int loglines = 0; // "[id] died." lines for this id so far
    };
    void remember();
    void readlog(const TForm1 &form, std::vector<std::string> &problems);

    std::vector<std::int32_t> walls_; // levelgrid[x][y].wall at index x * 100 + y
    std::vector<actorseen> seen_;     // by id, 0 … 999
    int loglength_ = 0;
    std::string lastline_;
};
