/*
 * Zeroes the world's globals; unlike after resetworld, the actors' state and hp are 0 too.
 */
#include "testsupport/clearworld.h"

#include "world/world.h"

#include <cstring>

void clearworld() {
    std::memset(levelgrid, 0, sizeof levelgrid);
    std::memset(actors, 0, sizeof actors);
    viewx = viewy = levelsize = actorcount = playeractor = screencells = tilesize = 0;
    teamcolors[0] = teamcolors[1] = teamcolors[2] = 0;
}
