#include "app/form1.h"
#include "platform/messages.h"
#include "platform/random.h"
#include "platform/sysutils.h"
#include "world/settingsrange.h"
#include "world/world.h"

#include <cstdint>
#include <optional>
#include <string>

namespace {

// Visits every cell of the level, 0 … levelsize on both axes, row by row from
// the top and left to right within a row. The draws of the random walls
// depend on this order.
template <class Visit> void eachcell(Visit visit) {
    for (std::int32_t y = 0; y <= levelsize; ++y)
        for (std::int32_t x = 0; x <= levelsize; ++x)
            visit(x, y);
}

// A cell is a wall when its draw of 0 … 99 falls below the wall percentage.
// The percentage is read for each cell, before its draw, so text that is no
// whole number fails at the first cell, before any draw, and a change of the
// text during the walls counts from the next cell on. It is converted again
// only when the text has changed since the last conversion.
void randomwalls(const TEdit &wallpercentage) {
    std::optional<std::int32_t> percentage;
    std::uint64_t convertedat = 0;
    eachcell([&](std::int32_t x, std::int32_t y) {
        if (!percentage || wallpercentage.TextChanges() != convertedat) {
            convertedat = wallpercentage.TextChanges();
            percentage = StrToInt(wallpercentage.Text());
        }
        levelgrid[x][y].wall = Random(100) < *percentage ? 1 : 0;
    });
}

// Walls along the four edges of the level: top row, left and right columns,
// bottom row.
void border() {
    const std::int32_t last = levelsize;
    for (std::int32_t x = 0; x <= last; ++x)
        levelgrid[x][0].wall = 1;
    for (std::int32_t y = 0; y <= last; ++y) {
        levelgrid[0][y].wall = 1;
        levelgrid[last][y].wall = 1;
    }
    for (std::int32_t x = 0; x <= last; ++x)
        levelgrid[x][last].wall = 1;
}

// The level's walls as bits, one column of cells a number: bit y of column x
// says whether cell (x, y) is a wall (any value but 0), for cells 0 …
// levelsize on both axes; the bits past the level are 0.
__extension__ typedef unsigned __int128 wallcolumn;
static_assert(gridsize <= 128, "a column of the grid fits one wallcolumn");

class wallbits {
  public:
    // Reads the walls from the grid.
    void read() {
        const std::int32_t last = levelsize;
        for (std::int32_t x = 0; x <= last; ++x) {
            std::uint64_t low = 0, high = 0;
            for (std::int32_t y = 0; y <= last && y < 64; ++y)
                low |= std::uint64_t{levelgrid[x][y].wall != 0} << y;
            for (std::int32_t y = 64; y <= last; ++y)
                high |= std::uint64_t{levelgrid[x][y].wall != 0} << (y - 64);
            columns_[x] = wallcolumn{high} << 64 | low;
        }
    }

    // One close-spots pass: a cell with three or four walls around it (up,
    // right, down and left, inside the level) becomes a wall, in the grid as
    // here. The pass works in place, so a cell already sees the walls this
    // pass has added above it and to its left, and new walls can spread
    // within one pass. A pass never turns a wall into floor.
    //
    // The columns go from left to right, so a column sees the one to its
    // left as this pass has left it and the one to its right as it was; a
    // whole column is worked out at once. A floor cell with three walls
    // among its left, right and lower neighbours becomes a wall; with two,
    // it becomes one exactly when the cell above it does. That chain down
    // the column is the chain of carries of an addition: a cell that is a
    // wall anyway starts a carry, one with two walls passes it on.
    void closespots() {
        const std::int32_t last = levelsize;
        for (std::int32_t x = 0; x <= last; ++x) {
            const wallcolumn was = columns_[x];
            const wallcolumn left = x > 0 ? columns_[x - 1] : 0;
            const wallcolumn right = x < last ? columns_[x + 1] : 0;
            const wallcolumn below = was >> 1;
            const wallcolumn three = left & right & below;
            const wallcolumn two = ((left & right) | (left & below) | (right & below)) & ~three;
            const wallcolumn starts = was | three, passes = two & ~starts;
            // The carry into bit y is whether cell y − 1 is a wall now.
            const wallcolumn a = starts | passes, b = starts;
            const wallcolumn now = ((a + b) ^ a ^ b) >> 1;
            columns_[x] = now;
            for (wallcolumn added = now & ~was; added != 0; added &= added - 1)
                levelgrid[x][lowestbit(added)].wall = 1;
        }
    }

    // Floor cells where placement can put an actor: 1 … levelsize − 1 on
    // both axes, the only cells its draws of 0 … levelsize − 1 reach off the
    // border.
    std::int32_t floorforactors() const {
        const std::int32_t last = levelsize;
        if (last < 2) return 0;
        const wallcolumn inner = ((wallcolumn{1} << last) - 1) & ~wallcolumn{1};
        std::int32_t cells = 0;
        for (std::int32_t x = 1; x < last; ++x) {
            const wallcolumn floor = ~columns_[x] & inner;
            cells += __builtin_popcountll(static_cast<std::uint64_t>(floor)) +
                     __builtin_popcountll(static_cast<std::uint64_t>(floor >> 64));
        }
        return cells;
    }

  private:
    static std::int32_t lowestbit(wallcolumn bits) {
        const auto low = static_cast<std::uint64_t>(bits);
        return low != 0 ? __builtin_ctzll(low)
                        : 64 + __builtin_ctzll(static_cast<std::uint64_t>(bits >> 64));
    }

    wallcolumn columns_[gridsize] = {};
};

// The actor count as typed; refused beyond the ids the actor table holds.
std::int32_t askedactors(const TEdit &actorssetting) {
    const std::int32_t asked = StrToInt(actorssetting.Text());
    checksettingrange("Actors", asked, 0, maxactorcount);
    return asked;
}

std::string toolittleroom(std::int32_t fitting) {
    if (fitting == 0) return "No actor fits on this level.";
    if (fitting == 1) return "Only 1 actor fits on this level.";
    return "Only " + IntToStr(fitting) + " actors fit on this level.";
}

// Puts an actor on a random floor cell that nobody stands on, facing a random
// way, with a random helmet, team and trait. Needs at least one such cell.
void placeactor(std::int32_t id) {
    TActor &actor = actors[id];
    actor.present = longtrue;
    do {
        actor.x = Random(levelsize);
        actor.y = Random(levelsize);
    } while (levelgrid[actor.x][actor.y].wall != 0 ||
             levelgrid[actor.x][actor.y].occupants[0] != 0);
    actor.facing = Random(4) + 1;
    actor.helmet = Random(4) + 1;
    actor.team = Random(2) + 1;
    actor.trait = Random(12);
    levelgrid[actor.x][actor.y].occupants[0] = id;
}

} // namespace

// Builds the level in stages, each shown to the player before it runs, then
// places actors 1 … actorcount and centres the view on the player's actor.
void TForm1::generatelevel() {
    const auto announce = [this](const std::string &stage) {
        drawgamescreen();
        ShowMessage(stage);
    };

    resetworld();
    // The middle of the level, L / 2 truncated toward zero.
    viewx = viewy = static_cast<std::int32_t>(levelsize / 2.0);

    announce("Random level...");
    randomwalls(settinglevelwallpercentage);
    announce("Level borders...");
    border();
    wallbits walls;
    for (int pass = 1; pass <= 4; ++pass) {
        announce("Close spots...");
        walls.read();
        walls.closespots();
    }

    const std::int32_t asked = askedactors(settinglevelactors);
    const std::int32_t room = walls.floorforactors();
    actorcount = asked;
    // Placement draws until it finds a free cell: never ask for more actors
    // than there are cells to stand on.
    if (asked > room) {
        actorcount = room;
        ShowMessage(toolittleroom(room));
    }

    playeractor = Random(actorcount) + 1;
    for (std::int32_t id = 1; id <= actorcount; ++id)
        placeactor(id);
    viewx = actors[playeractor].x;
    viewy = actors[playeractor].y;
}
