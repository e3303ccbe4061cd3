// Melee: one blow at a time, struck by stepping into a living foe; and death.
#include "app/form1.h"
#include "platform/messages.h"
#include "platform/random.h"
#include "platform/sysutils.h"
#include "world/world.h"

#include <algorithm>

// The attacker strikes the victim once. Each of its `strikes` rolls (at
// least one) adds a quarter of a draw below its own hp, so a wounded actor
// hits weaker; the sum is doubled unless the victim faces the attacker.
void TForm1::closecombat(std::int32_t attacker, std::int32_t victim) {
    TActor &striker = actors[attacker];
    TActor &struck = actors[victim];
    striker.lastvictim = victim;
    struck.lastattacker = attacker;

    std::int32_t damage = 0;
    const std::int32_t rolls = std::max<std::int32_t>(striker.strikes, 1);
    for (std::int32_t roll = 0; roll < rolls; ++roll)
        damage += Random(striker.hp) / 4;
    if (struck.facing != directlinedirection(victim, attacker)) damage *= 2;
    struck.hp -= damage;

    // A helmet of grade 2 to 4 makes one draw that has no effect on the blow;
    // it is kept so that every game plays out the same from the same seed.
    if (struck.helmet >= 2 && struck.helmet <= 4) Random((struck.helmet - 1) * 10);

    if (struck.hp <= 0) killactor(victim);
}

// The direction code (1 up, 2 right, 3 down, 4 left) in which `to` stands as
// seen from `from`; two actors in one cell give 3. Actors that share neither
// row nor column have no such direction: the player is told, and it is 0.
std::int32_t TForm1::directlinedirection(std::int32_t from, std::int32_t to) {
    const TActor &a = actors[from];
    const TActor &b = actors[to];
    if (a.x == b.x) return b.y < a.y ? dirup : dirdown;
    if (a.y == b.y) return b.x > a.x ? dirright : dirleft;
    ShowMessage("Someone asked for a line of sight detection where there is no...");
    return 0;
}

// Marks the actor dead and logs it. The body stays in its cell. Called again
// on the dead, it logs the death again.
void TForm1::killactor(std::int32_t actor) {
    actors[actor].state = dead;
    debugmemo1.Lines.Add("[" + IntToStr(actor) + "] died.");
}
