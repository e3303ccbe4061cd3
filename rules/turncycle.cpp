// The turn cycle: every computer actor acts once, in id order, then the turn
// goes back to the player. A computer actor turns on whoever struck it when
// that attacker stands in line with it or close by, chases its foe one greedy
// step at a time, looks for a foe, or wanders.
#include "app/form1.h"
#include "platform/random.h"
#include "world/world.h"

#include <cstdlib>

namespace {

// An id off the table names nobody, and nobody lives.
bool living(std::int32_t id) {
    return intable(id) && actors[id].hp > 0;
}

// The next id of the cycle: after actorcount comes 1.
std::int32_t nextid(std::int32_t id) {
    return id + 1 > actorcount ? 1 : id + 1;
}

// One greedy step toward the target; the actor faces the step even when
// something stops it.
void chase(TForm1 &form, std::int32_t a, std::int32_t t) {
    TActor &me = actors[a];
    const TActor &foe = actors[t];
    const std::int32_t across = std::abs(foe.x - me.x);
    const std::int32_t along = std::abs(foe.y - me.y);
    const std::int32_t horizontal = foe.x > me.x ? dirright : dirleft;
    const std::int32_t vertical = foe.y > me.y ? dirdown : dirup;
    std::int32_t direction = vertical; // also when the two stand in one cell
    if (across != 0 && along != 0)
        direction = Random(2) == 0 ? horizontal : vertical;
    else if (across != 0)
        direction = horizontal;
    me.facing = direction;
    form.objectmover(a, direction);
}

// The lowest id of a living actor of another team, the player's included;
// 0 when there is none.
std::int32_t findfoe(std::int32_t a) {
    for (std::int32_t i = 1; i <= actorcount; ++i)
        if (i != a && living(i) && actors[i].team != actors[a].team) return i;
    return 0;
}

// Now and then a new facing, mostly a step ahead, sometimes a step in a
// random direction without turning, otherwise standing still.
void wander(TForm1 &form, std::int32_t a) {
    TActor &me = actors[a];
    if (Random(8) == 0) me.facing = Random(4) + 1;
    if (Random(4) != 0)
        form.objectmover(a, me.facing);
    else if (Random(4) == 0)
        form.objectmover(a, Random(4) + 1);
}

void taketurn(TForm1 &form, std::int32_t a) {
    TActor &me = actors[a];
    if (!living(a)) return;
    if (me.target != 0 && !living(me.target)) me.target = 0;

    // Whoever struck it last becomes its foe while that attacker lives, is
    // of the other team and shares its row or column (at any distance, walls
    // or not) or stands off them at |dx| × |dy| of 4 or less.
    if (const std::int32_t r = me.lastattacker; r != 0 && living(r)) {
        const TActor &attacker = actors[r];
        if (std::abs((me.x - attacker.x) * (me.y - attacker.y)) <= 4 && attacker.team != me.team)
            me.target = r;
    }

    if (me.target != 0)
        chase(form, a, me.target);
    else if (Random(4) == 0)
        me.target = findfoe(a); // looking around uses the whole turn
    else
        wander(form, a);
}

} // namespace

// Gives every actor from firstid onward one turn, wrapping after actorcount
// to 1, up to (not including) the player's actor; then hands the turn back
// to the player. The callers pass 1 at mission start and playeractor + 1
// after the player's command.
void TForm1::missionturncycle(std::int32_t firstid) {
    std::int32_t id = firstid > actorcount || firstid < 1 ? 1 : firstid;
    // One round at most, so that a player id off the table cannot keep the
    // cycle going; a valid one always ends it sooner.
    for (std::int32_t turns = 0; id != playeractor && turns < actorcount; ++turns) {
        taketurn(*this, id);
        id = nextid(id);
    }

    // The killing blow has logged the player's death already; it is logged
    // once more here.
    if (intable(playeractor) && !living(playeractor)) killactor(playeractor);
    drawgamescreen();
    userinput.SetReadOnly(false);
    userinput.SetFocus();
}
