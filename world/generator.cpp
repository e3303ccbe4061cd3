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

// Walls among the neighbours inside the level, looked at up, right, down,
// left.
int wallsaround(std::int32_t x, std::int32_t y) {
    int walls = 0;
    if (y > 0 && levelgrid[x][y - 1].wall != 0) ++walls;
    if (x < levelsize && levelgrid[x + 1][y].wall != 0) ++walls;
    if (y < levelsize && levelgrid[x][y + 1].wall != 0) ++walls;
    if (x > 0 && levelgrid[x - 1][y].wall != 0) ++walls;
    return walls;
}

// One close-spots pass: a cell with three or four walls around it becomes a
// wall. The pass works in place, so a cell already sees the walls this pass
// has added above it and to its left, and new walls can spread within one
// pass. A pass never turns a wall into floor.
//
// A cell reads its upper and left neighbours as this pass has left them and
// its lower and right ones as they were before it. Going down each column,
// the columns from left to right, keeps exactly that (the column to the left
// is done, the one to the right untouched) and walks the grid in the order
// it lies in memory.
void closespots() {
    for (std::int32_t x = 0; x <= levelsize; ++x)
        for (std::int32_t y = 0; y <= levelsize; ++y)
            if (wallsaround(x, y) > 2) levelgrid[x][y].wall = 1;
}

// The actor count as typed; refused beyond the ids the actor table holds.
std::int32_t askedactors(const TEdit &actorssetting) {
    const std::int32_t asked = StrToInt(actorssetting.Text());
    checksettingrange("Actors", asked, 0, maxactorcount);
    return asked;
}

// Floor cells where placement can put an actor: 1 … levelsize − 1 on both
// axes, the only cells its draws of 0 … levelsize − 1 reach off the border.
std::int32_t floorforactors() {
    std::int32_t cells = 0;
    for (std::int32_t x = 1; x < levelsize; ++x)
        for (std::int32_t y = 1; y < levelsize; ++y)
            if (levelgrid[x][y].wall == 0) ++cells;
    return cells;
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
    for (int pass = 1; pass <= 4; ++pass) {
        announce("Close spots...");
        closespots();
    }

    const std::int32_t asked = askedactors(settinglevelactors);
    const std::int32_t room = floorforactors();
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
