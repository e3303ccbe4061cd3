#pragma once
// A window whose level generator is called directly: the settings it reads,
// the random walls scripted as a picture, and what the player saw at each
// message of the generation.
#include "support/formfixture.h"
#include "support/rowname.h"
#include "testsupport/stagemessages.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

// A row of a table of generations: its name names its test and shows in the
// test's listing.
struct generationrow {
    const char *name;
};
std::ostream &operator<<(std::ostream &out, const generationrow &row);

class GeneratorFixture : public FormFixture {
  protected:
    // What stood on the screen while a message was shown.
    struct Shown {
        std::string caption;
        std::string text;
        std::vector<std::string> level; // as showlevel() draws it
        std::vector<std::string> view;  // the painted cells: '#' wall, '.' floor, ' ' beyond
        std::int32_t viewx, viewy;
        std::size_t draws; // random draws made before the message
    };

    void SetUp() override;

    // The level size and the texts of the wall percentage and actor count.
    void settings(std::int32_t size, const std::string &walls, const std::string &actorsasked);
    // Scripts the random-walls stage: '#' draws 0, '.' draws 99, one draw a
    // cell, row by row. With a wall percentage of 50 the picture is the
    // result of that stage.
    void expectrandomwalls(const std::vector<std::string> &rows);
    // Scripts the random-walls stage with every draw 99: no random wall
    // below a percentage of 100.
    void expectnorandomwalls();

    std::vector<std::string> texts() const;
    // The colour of each cell of the view, sampled clear of the health bar.
    std::vector<std::string> paintedcells();

    std::vector<Shown> shown;
};

// Each of the actors 1 … actorcount stands in its own floor cell at 1 …
// levelsize − 1, its id in occupant slot 1 and in no other slot, with a
// fresh record and its drawn attributes in range; the records above are not
// present.
void expectplacedactors();

// A level of the given size: open floor inside a one-cell wall, or solid.
std::vector<std::string> bordered(std::int32_t size);
std::vector<std::string> solid(std::int32_t size);
