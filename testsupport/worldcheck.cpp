/*
 * Compares the global level grid, the actor table and the form's log with what was kept from
 * earlier looks, and returns the broken rules as text. The start method takes the first snapshot;
 * after walks the grid to find where ids stand, reads the new log lines, then holds each placed
 * actor against grid, log counts and its old record, and takes the next snapshot last. Walls are
 * copied in start alone, so they are compared with that moment, hp, state and position with the
 * previous snapshot.
 */
#include "testsupport/worldcheck.h"

#include "app/form1.h"
#include "world/world.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr std::size_t maxproblems = 8;

// Keeps the first eight problems and drops later ones, so a rule broken in hundreds of cells still
// gives a short message. What is found first wins: grid problems come before log problems, and
// those before actor problems.
void report(std::vector<std::string> &problems, const std::string &rule, const std::string &where,
            const std::string &values) {
    if (problems.size() < maxproblems) problems.push_back(rule + ": " + where + ": " + values);
}

std::string cellname(int x, int y) {
    return "cell " + std::to_string(x) + "," + std::to_string(y);
}
std::string idname(int id) {
    return "actor " + std::to_string(id);
}

bool placedid(std::int32_t id) {
    return id >= 1 && id <= actorcount;
}

// 0, or an id of a placed actor.
bool noneorplaced(std::int32_t id) {
    return id == 0 || placedid(id);
}

// "[id] died." gives id; anything else gives -1.
int deathlineid(const std::string &line) {
    // sscanf returns 1 once the number is read, even if the text after it differs; length then
    // stays 0, and a length short of the line means trailing text. Rebuilding the line rejects
    // looser spellings that sscanf accepts: "[007] died." reads as 7 but is not "[7] died.".
    int id = 0, length = 0;
    if (std::sscanf(line.c_str(), "[%d] died.%n", &id, &length) == 1 &&
        length == static_cast<int>(line.size()) && line == "[" + std::to_string(id) + "] died.")
        return id;
    return -1;
}

} // namespace

// Leaves the log counts alone: resize changes nothing once the vector has its full size, and the
// loop copies just four fields, so the counts run on from event to event.
void worldcheck::remember() {
    seen_.resize(actorslots); // a new record counts no log lines yet
    for (int id = 0; id < actorslots; ++id) {
        const TActor &a = actors[id];
        actorseen &s = seen_[std::size_t(id)];
        s.hp = a.hp;
        s.state = a.state;
        s.x = a.x;
        s.y = a.y;
    }
}

void worldcheck::start(const TForm1 &form) {
    walls_.resize(std::size_t{gridsize} * gridsize);
    for (int x = 0; x < gridsize; ++x)
        for (int y = 0; y < gridsize; ++y)
            walls_[std::size_t(x) * gridsize + y] = levelgrid[x][y].wall;
    remember();
    // Needed when start is called again on a used object, because remember keeps the counts. It
    // must come before readlog, which adds to them.
    for (actorseen &s : seen_)
        s.loglines = 0;
    loglength_ = 0;
    lastline_.clear();
    // Problems in lines already there are thrown away, but their deaths are counted, so an actor
    // dead from the start can still match its line in after.
    std::vector<std::string> ignored;
    readlog(form, ignored);
}

// Counts the death lines added since the last look; the lines already read
// must stand unchanged.
void worldcheck::readlog(const TForm1 &form, std::vector<std::string> &problems) {
    const TStrings &log = form.debugmemo1.Lines;
    const int length = log.Count();
    if (length < loglength_) {
        report(problems, "the log only grows", "the log",
               std::to_string(loglength_) + " lines before, " + std::to_string(length) + " now");
        loglength_ = 0;
    } else if (loglength_ > 0 && log[loglength_ - 1] != lastline_) {
        report(problems, "the log only grows", "line " + std::to_string(loglength_),
               "was '" + lastline_ + "', now '" + log[loglength_ - 1] + "'");
    }
    for (int i = loglength_; i < length; ++i) {
        const std::string line = log[i];
        const int id = deathlineid(line);
        if (!intable(id))
            report(problems, "the log holds only death lines", "line " + std::to_string(i + 1),
                   "'" + line + "'");
        else
            ++seen_[std::size_t(id)].loglines;
    }
    loglength_ = length;
    if (length > 0) lastline_ = log[length - 1];
}

std::string worldcheck::after(const TForm1 &form) {
    std::vector<std::string> problems;
    // Without an earlier start the present world becomes its own baseline: comparisons with the
    // past find no difference, while the other rules are still checked.
    if (seen_.empty()) start(form);

    // Must come before the loops: levelsize sets how many cells of a column are read, and
    // actorcount which ids may index the arrays. A bad value ends the call here, with the log
    // unread and the old snapshot kept.
    if (levelsize < 0 || levelsize > maxlevelsize || actorcount < 0 || actorcount > maxactorcount) {
        report(problems, "the level and the actor table fit the storage", "levelsize, actorcount",
               std::to_string(levelsize) + ", " + std::to_string(actorcount));
        return problems.front();
    }

    // Where each id stands in the grid: how many slots, and the last cell.
    static int slots[actorslots], slotx[actorslots], sloty[actorslots];
    // The arrays are static, so the counts must be cleared on each call. slotx and sloty may keep
    // old values, because they are read just for ids counted exactly once in this pass.
    std::memset(slots, 0, sizeof slots);
    for (int x = 0; x < gridsize; ++x) {
        // With levelsize 9, column 3 has 10 cells inside and is compared with cleared cells from
        // row 10 on; column 12 has none inside and is compared whole.
        const int inside = x <= levelsize ? levelsize + 1 : 0; // cells 0 … levelsize of the column
        static const TCell cleared[gridsize]{};
        if (std::memcmp(&levelgrid[x][inside], cleared,
                        sizeof(TCell) * std::size_t(gridsize - inside)) != 0)
            report(problems, "cells beyond the level stay empty floor",
                   "column " + std::to_string(x), "from row " + std::to_string(inside));
        for (int y = 0; y < inside; ++y) {
            const TCell &cell = levelgrid[x][y];
            if (cell.wall != walls_[std::size_t(x) * gridsize + y])
                report(problems, "walls never change during play", cellname(x, y),
                       "wall " + std::to_string(walls_[std::size_t(x) * gridsize + y]) + ", now " +
                           std::to_string(cell.wall));
            int living = 0, firstliving = 0;
            for (int slot = 0; slot < occupantslots; ++slot) {
                const std::int32_t id = cell.occupants[slot];
                if (id == 0) continue;
                if (!placedid(id)) {
                    report(problems, "occupant slots hold 0 or an id 1 … actorcount",
                           cellname(x, y) + " slot " + std::to_string(slot + 1),
                           "id " + std::to_string(id) + ", actorcount " +
                               std::to_string(actorcount));
                    continue;
                }
                ++slots[id];
                slotx[id] = x;
                sloty[id] = y;
                if (actors[id].state != alive) continue;
                if (++living == 1)
                    firstliving = id;
                else
                    report(problems, "at most one living actor per cell", cellname(x, y),
                           "actors " + std::to_string(firstliving) + " and " + std::to_string(id));
                if (cell.wall == 1)
                    report(problems, "no living actor on a wall", cellname(x, y), idname(id));
            }
        }
    }

    // Has to run before the actor loop, which expects the lines of deaths from this event to be
    // counted already.
    readlog(form, problems);

    for (int id = 0; id < actorslots; ++id) {
        const TActor &a = actors[id];
        actorseen &was = seen_[std::size_t(id)];
        const bool placed = placedid(id);
        if ((a.present != longfalse) != placed)
            report(problems, "present exactly for ids 1 … actorcount", idname(id),
                   "present " + std::to_string(a.present) + ", actorcount " +
                       std::to_string(actorcount));
        if (!placed) continue;
        if (a.x < 0 || a.x > levelsize || a.y < 0 || a.y > levelsize)
            report(problems, "actors stand inside the level", idname(id),
                   "at " + std::to_string(a.x) + "," + std::to_string(a.y) + ", levelsize " +
                       std::to_string(levelsize));
        if (slots[id] != 1)
            report(problems, "each actor's id stands in exactly one slot", idname(id),
                   std::to_string(slots[id]) + " slots");
        else if (slotx[id] != a.x || sloty[id] != a.y)
            report(problems, "an actor's slot is in the cell at its x, y", idname(id),
                   "at " + std::to_string(a.x) + "," + std::to_string(a.y) + ", slot in " +
                       cellname(slotx[id], sloty[id]));
        for (const auto &[field, value] :
             {std::pair{"target", a.target}, std::pair{"lastattacker", a.lastattacker},
              std::pair{"lastvictim", a.lastvictim}})
            if (!noneorplaced(value))
                report(problems, "target, lastattacker and lastvictim are 0 or 1 … actorcount",
                       idname(id), std::string(field) + " " + std::to_string(value));
        if (a.hp > was.hp)
            report(problems, "hp never rises", idname(id),
                   "hp " + std::to_string(was.hp) + ", now " + std::to_string(a.hp));
        if (a.state != alive && a.state != dead)
            report(problems, "state is 1 alive or 2 dead", idname(id),
                   "state " + std::to_string(a.state));
        if (was.state == dead && a.state != dead)
            report(problems, "death is final", idname(id), "state " + std::to_string(a.state));
        if (was.state == dead && (a.x != was.x || a.y != was.y))
            report(problems, "the dead never move", idname(id),
                   "from " + std::to_string(was.x) + "," + std::to_string(was.y) + " to " +
                       std::to_string(a.x) + "," + std::to_string(a.y));
        // Skipped while lastattacker is 0, so an actor with no attacker recorded may have hp 0 and
        // be alive without a report.
        if (a.lastattacker != 0 && (a.hp <= 0) != (a.state == dead))
            report(problems, "hp at or below 0 exactly when dead", idname(id),
                   "hp " + std::to_string(a.hp) + ", state " + std::to_string(a.state));
        // A total since the log began, not a change since the last call: 0 lines for a living
        // actor, 1 for a dead one, 2 for a dead playeractor.
        const int deaths = a.state == dead ? (id == playeractor ? 2 : 1) : 0;
        if (was.loglines != deaths)
            report(problems, "one '[id] died.' line per death, the player's twice", idname(id),
                   std::to_string(was.loglines) + " lines, state " + std::to_string(a.state));
    }
    // The loop above leaves ids that are not placed before it reaches their counts, so these are
    // checked here, and id 0 below.
    for (int id = actorcount + 1; id < actorslots; ++id)
        if (seen_[std::size_t(id)].loglines != 0)
            report(problems, "one '[id] died.' line per death, the player's twice", idname(id),
                   std::to_string(seen_[std::size_t(id)].loglines) + " lines for an id not placed");
    if (seen_[0].loglines != 0)
        report(problems, "one '[id] died.' line per death, the player's twice", idname(0),
               std::to_string(seen_[0].loglines) + " lines for nobody");

    // Runs even when rules were broken, so a rise in hp from 5 to 7 is reported once and the next
    // call compares with 7. A changed wall can be reported again, as walls_ is not refreshed here.
    remember();

    std::string out;
    for (const std::string &p : problems)
        out += (out.empty() ? "" : "\n") + p;
    return out;
}
