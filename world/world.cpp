/*
 * Defines the two world tables and blanks them before generatelevel fills them.
 */
#include "world/world.h"

TCell levelgrid[gridsize][gridsize];
TActor actors[actorslots];

void resetworld() {
    for (auto &column : levelgrid)
        for (TCell &cell : column)
            cell = TCell{};
    // Fields not set below stay 0, so target, lastattacker and lastvictim start as nobody.
    TActor fresh{};
    fresh.present = longfalse;
    fresh.facing = dirdown;
    fresh.state = alive;
    fresh.hp = 100;
    fresh.reserved19 = 1;
    fresh.strikes = 1;
    for (TActor &actor : actors)
        actor = fresh;
}
