// Moving one cell, and bumping into whoever stands there: the only way any
// actor, the player's included, acts on the map.
#include "app/form1.h"
#include "world/world.h"

namespace {

// The step of each direction code 1 up, 2 right, 3 down, 4 left (0 unused).
constexpr std::int32_t stepx[] = {0, 0, 1, 0, -1};
constexpr std::int32_t stepy[] = {0, -1, 0, 1, 0};

// The first living occupant of a cell, or 0 when only the dead (or nobody)
// lie there. At most one living actor shares a cell with the dead.
std::int32_t livingoccupant(const TCell &cell) {
    for (const std::int32_t id : cell.occupants)
        if (id != 0 && intable(id) && actors[id].state == alive) return id;
    return 0;
}

// The slot (0 … 8 for occupant slots 1 … 9) that first holds id; -1 if none.
// Pass 0 to find the first empty slot.
int slotof(const TCell &cell, std::int32_t id) {
    for (int slot = 0; slot < occupantslots; ++slot)
        if (cell.occupants[slot] == id) return slot;
    return -1;
}

} // namespace

// Steps the actor one cell in direction 1 up, 2 right, 3 down or 4 left.
// The level's edge, a wall, a living actor of its own team or a cell already
// holding nine ids stop it silently; a living foe in the way takes a blow
// and the mover stays. Never turns the actor.
void TForm1::objectmover(std::int32_t actor, std::int32_t direction) {
    if (direction < dirup || direction > dirleft) return; // no such direction, no step
    if (!intable(actor)) return;
    TActor &mover = actors[actor];
    const std::int32_t x = mover.x + stepx[direction], y = mover.y + stepy[direction];
    // The level is 0 … levelsize on both axes, bounds included.
    if (x < 0 || x > levelsize || y < 0 || y > levelsize) return;
    TCell &target = levelgrid[x][y];
    if (target.wall == 1) return;

    if (const std::int32_t blocker = livingoccupant(target); blocker != 0) {
        if (actors[blocker].team != mover.team) closecombat(actor, blocker);
        return;
    }

    const int free = slotof(target, 0);
    if (free < 0) return; // nine corpses fill the cell: no room to stand
    target.occupants[free] = actor;
    TCell &old = levelgrid[mover.x][mover.y];
    if (const int slot = slotof(old, actor); slot >= 0) old.occupants[slot] = 0;
    mover.x = x;
    mover.y = y;
}
