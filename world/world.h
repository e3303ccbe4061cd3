#pragma once
// The world of a mission: the level grid, the actor table and the scalar
// globals. Plain data, fixed in size, read and written directly by every
// subsystem.
#include "platform/colour.h"

#include <cstdint>

// A 32-bit truth value: 0 false, any other value true.
using longbool = std::int32_t;
constexpr longbool longtrue = -1;
constexpr longbool longfalse = 0;

// One square of the grid: eleven 32-bit slots.
struct TCell {
    std::int32_t wall;         // slot 0: 0 floor, 1 wall
    std::int32_t occupants[9]; // slots 1 to 9: actor ids, living or dead; 0 empty; not packed
    std::int32_t reserved;     // slot 10
};
static_assert(sizeof(TCell) == 11 * 4);

constexpr int occupantslots = 9;

// Direction codes.
constexpr std::int32_t dirup = 1, dirright = 2, dirdown = 3, dirleft = 4;

// Actor states.
constexpr std::int32_t alive = 1, dead = 2;

// One actor: twenty-seven 32-bit fields.
struct TActor {
    longbool present;          // placed on the level
    std::int32_t x, y;         // its cell
    std::int32_t facing;       // direction code 1 to 4
    std::int32_t state;        // 1 alive, 2 dead
    std::int32_t lastattacker; // who struck it last; 0 none
    std::int32_t lastvictim;   // whom it struck last; 0 none
    std::int32_t reserved8, reserved9;
    std::int32_t target; // the foe it pursues; 0 none
    std::int32_t reserved11, reserved12;
    std::int32_t helmet; // grade 0 none, 1 to 4
    std::int32_t reserved14, reserved15, reserved16, reserved17;
    std::int32_t hp; // health; never rises, may fall below 0
    std::int32_t reserved19;
    std::int32_t strikes; // damage rolls in one blow
    std::int32_t team;    // 1 or 2; 0 for records not placed
    std::int32_t trait;   // 0 to 11; above 5 the sprite carries a white mark
    std::int32_t reserved23, reserved24, reserved25, reserved26, reserved27;
};
static_assert(sizeof(TActor) == 27 * 4);

constexpr int gridsize = 100;    // cells 0 … 99 on both axes
constexpr int actorslots = 1000; // ids 0 … 999; 0 is nobody
constexpr int maxlevelsize = gridsize - 1;
constexpr int maxactorcount = actorslots - 1;
// The view's side in cells: 99 cells make a view of 1089 pixels square.
constexpr int maxscreencells = 99;

// levelgrid[x][y]; a mission uses 0 … levelsize on both axes.
// Defined in world.cpp, not inline: a compiler may write an inline
// variable's zeros into the program file (MinGW does, half a megabyte).
extern TCell levelgrid[gridsize][gridsize];
extern TActor actors[actorslots];

inline std::int32_t viewx, viewy; // the map cell at the centre of the view
inline std::int32_t levelsize;    // the largest coordinate of the level, 0 … 99
inline std::int32_t actorcount;   // placed actors are 1 … actorcount, at most 999
inline std::int32_t playeractor;  // the actor the player steers
inline std::int32_t screencells;  // the view's side in cells
inline std::int32_t tilesize;     // a cell's side in pixels
inline TColor teamcolors[3];      // helmet colour by team

// Whether an id indexes the actor table, 0 … 999. Every id read back from
// the world (an occupant slot, playeractor, target, lastattacker) passes
// this before it indexes actors: an id off the table names nobody. Play
// never makes one; the check keeps a damaged world from reaching past the
// table.
constexpr bool intable(std::int32_t id) {
    return id >= 0 && id < actorslots;
}

// Whether the player's creature lives: the one the player steers is on the
// table and has health left. Once it does not, the mission is over.
inline bool playeralive() {
    return intable(playeractor) && actors[playeractor].hp > 0;
}

// Clears the whole grid and the whole actor table; the scalars keep their
// values.
void resetworld();
