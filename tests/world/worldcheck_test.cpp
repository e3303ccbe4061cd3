// The check of the world's rules: quiet while they hold, and each broken rule
// named with where and what.
#include "rules/battlefield.h"
#include "testsupport/levelfixture.h"
#include "testsupport/worldcheck.h"
#include "world/world.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using WorldCheck = Battlefield;

// A 6 by 6 level, so levelsize is 5, with actor 1 at 1,1, actor 2 at 3,1 and actor 3 at 2,3. The
// problem texts below depend on these places.
void setup() {
    loadlevel({
        "######",
        "#1.2.#",
        "#....#",
        "#.3..#",
        "#....#",
        "######",
    });
    // Must follow loadlevel, which resets the actors and puts each one on team 1.
    enlist(2, 2);
    playeractor = 1;
}

TEST_F(WorldCheck, QuietWhilePlayKeepsTheRules) {
    setup();
    worldcheck check;
    check.start(*form);
    EXPECT_EQ(check.after(*form), "");
    // Actor 1 goes from 1,1 to 2,1, next to actor 2 at 3,1. Its x and its slot change together, or
    // the rule that ties them would break.
    actors[1].x = 2; // stands beside it
    levelgrid[1][1].occupants[0] = 0;
    levelgrid[2][1].occupants[0] = 1;
    // Started again so that the move made by hand belongs to the starting state.
    check.start(*form);
    actors[2].hp = 40;
    script({{100, 99}}); // 1 strikes 2 from behind to death: hp 40 - 2 × 24
    // The hp ends at 40 - 48 = -8, so the quiet result below also covers a death: its state, its
    // hp and its line in the log.
    form->closecombat(1, 2);
    EXPECT_EQ(actors[2].state, dead);
    EXPECT_EQ(check.after(*form), "");
}

TEST_F(WorldCheck, NamesEachBrokenRule) {
    const struct {
        const char *name;
        std::function<void(TForm1 &)> breakit;
        // Text that the report must contain. Cells are given as x,y and slots count from 1, so
        // occupants[8] is slot 9.
        const char *problem;
    } rows[] = {
        {"a wall raised", [](TForm1 &) { levelgrid[2][2].wall = 1; },
         "walls never change during play: cell 2,2: wall 0, now 1"},
        {"a cell beyond the level touched", [](TForm1 &) { levelgrid[7][0].occupants[3] = 2; },
         "cells beyond the level stay empty floor: column 7: from row 0"},
        {"an id twice", [](TForm1 &) { levelgrid[2][2].occupants[4] = 3; },
         "each actor's id stands in exactly one slot: actor 3: 2 slots"},
        {"a slot away from the actor", [](TForm1 &) { actors[3].x = 3; },
         "an actor's slot is in the cell at its x, y: actor 3: at 3,3, slot in cell 2,3"},
        {"an id off the count", [](TForm1 &) { levelgrid[2][2].occupants[8] = 4; },
         "occupant slots hold 0 or an id 1 … actorcount: cell 2,2 slot 9: id 4, actorcount 3"},
        {"two living in a cell",
         [](TForm1 &) {
             // Actor 1 moves to 3,1 with its x and slot in step, taking the second slot because
             // actor 2 holds the first. It still stands in exactly one slot, so what breaks is the
             // limit of one living actor per cell.
             levelgrid[1][1].occupants[0] = 0;
             levelgrid[3][1].occupants[1] = 1;
             actors[1].x = 3;
         },
         "at most one living actor per cell: cell 3,1: actors 2 and 1"},
        {"the living on a wall", [](TForm1 &) { levelgrid[2][3].wall = 1; },
         "no living actor on a wall: cell 2,3: actor 3"},
        {"a target off the count", [](TForm1 &) { actors[2].target = 9; },
         "target, lastattacker and lastvictim are 0 or 1 … actorcount: actor 2: target 9"},
        {"health rising", [](TForm1 &) { actors[3].hp = 101; },
         "hp never rises: actor 3: hp 100, now 101"},
        {"a state of 0", [](TForm1 &) { actors[3].state = 0; }, "state is 1 alive or 2 dead"},
        {"struck to 0 and alive",
         [](TForm1 &) {
             // An id within actorcount 3, and hp may fall, so what is left to report is hp 0 with
             // state 1.
             actors[3].lastattacker = 2;
             actors[3].hp = 0;
         },
         "hp at or below 0 exactly when dead: actor 3: hp 0, state 1"},
        {"a death without its line", [](TForm1 &) { actors[3].state = dead; },
         "one '[id] died.' line per death, the player's twice: actor 3: 0 lines, state 2"},
        {"a line without a death", [](TForm1 &form) { form.debugmemo1.Lines.Add("[2] died."); },
         "one '[id] died.' line per death, the player's twice: actor 2: 1 lines, state 1"},
        {"the player's death logged once",
         [](TForm1 &form) {
             // setup makes actor 1 the player, whose death needs two lines, so a single one is a
             // problem.
             actors[1].state = dead;
             form.debugmemo1.Lines.Add("[1] died.");
         },
         "one '[id] died.' line per death, the player's twice: actor 1: 1 lines, state 2"},
        {"another line in the log", [](TForm1 &form) { form.debugmemo1.Lines.Add("hello"); },
         "the log holds only death lines: line 1: 'hello'"},
        {"a record placed beyond the count", [](TForm1 &) { actors[4].present = longtrue; },
         "present exactly for ids 1 … actorcount: actor 4: present -1, actorcount 3"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // The breaks change global state and the window's log; without a fresh window a "[2]
        // died." line would carry over into later rows.
        TestWindow fresh; // a world and a window of its own for each row
        fresh.openhidden();
        setup();
        worldcheck check;
        check.start(*fresh.form);
        // Runs between start and after, because rules such as fixed walls and hp that never rises
        // compare with the state at the start.
        row.breakit(*fresh.form);
        const std::string problems = check.after(*fresh.form);
        // Searched for rather than compared whole, since one break can violate several rules: a
        // state set to dead while hp stays 100 also breaks the hp rule.
        EXPECT_NE(problems.find(row.problem), std::string::npos) << problems;
    }
}

// Actor 3 is dead before the check starts, with hp below 0 and its line logged, so the starting
// state keeps the rules. Reviving and moving it afterwards must yield both problems in one report.
TEST_F(WorldCheck, TheDeadStayDeadAndStill) {
    setup();
    actors[3].state = dead;
    actors[3].hp = -4;
    form->debugmemo1.Lines.Add("[3] died.");
    worldcheck check;
    check.start(*form);
    actors[3].state = alive;
    // Slot and y move together from 2,3 to 2,4, so the report concerns the move itself and not a
    // misplaced slot.
    levelgrid[2][3].occupants[0] = 0;
    levelgrid[2][4].occupants[0] = 3;
    actors[3].y = 4;
    const std::string problems = check.after(*form);
    EXPECT_NE(problems.find("death is final: actor 3: state 1"), std::string::npos) << problems;
    EXPECT_NE(problems.find("the dead never move: actor 3: from 2,3 to 2,4"), std::string::npos)
        << problems;
}

} // namespace
