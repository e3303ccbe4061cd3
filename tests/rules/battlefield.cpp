/*
 * Prepares the window for the rules tests and edits the global actor table and level grid
 * directly. Both set-ups end in the same layout; they differ in how the window is opened.
 */
#include "rules/battlefield.h"

#include "world/world.h"

#include <algorithm>

void Battlefield::SetUp() {
    openhidden();
    layout();
}

void Battlefield::layout() {
    missionlayout(3);
    form->userinput.SetReadOnly(true);
}

void ShownBattlefield::SetUp() {
    // Calls FormFixture's set-up and not Battlefield's, which would open the window hidden.
    FormFixture::SetUp();
    layout();
}

void Battlefield::script(const std::vector<ScriptedRandom::Draw> &draws) {
    for (const ScriptedRandom::Draw &d : draws)
        random.expect(d.bound, d.answer);
}

void enlist(std::int32_t id, std::int32_t team, std::int32_t facing) {
    actors[id].team = team;
    actors[id].facing = facing;
}

void putactor(std::int32_t id, std::int32_t x, std::int32_t y) {
    TActor &actor = actors[id];
    std::int32_t *old = levelgrid[actor.x][actor.y].occupants;
    // Emptied before the search below, so a move within the same cell can reuse the slot.
    std::replace(old, old + occupantslots, id, 0);
    std::int32_t *cell = levelgrid[x][y].occupants;
    *std::find(cell, cell + occupantslots, 0) = id;
    actor.x = x;
    actor.y = y;
}

void lay(std::int32_t id) {
    actors[id].hp = 0;
    actors[id].state = dead;
}

std::array<std::int32_t, 9> slots(std::int32_t x, std::int32_t y) {
    std::array<std::int32_t, 9> out;
    std::copy_n(levelgrid[x][y].occupants, occupantslots, out.begin());
    return out;
}
