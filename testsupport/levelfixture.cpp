/*
 * Turns rows of text into the world's globals and back. loadlevel resets the world before it
 * writes walls and actors, so nothing of an earlier level remains, while showlevel only reads.
 * Both index the grid by column first, then row.
 */
#include "testsupport/levelfixture.h"

#include "testsupport/checkfailure.h"
#include "world/world.h"

#include <string>

void loadlevel(std::initializer_list<std::string_view> rows) {
    resetworld();
    const int size = static_cast<int>(rows.size());
    // The highest index, not the number of rows: 6 rows give 5.
    levelsize = size - 1;
    actorcount = 0;
    int y = 0;
    for (std::string_view row : rows) {
        if (static_cast<int>(row.size()) != size)
            checkfailed("row " + std::to_string(y) + " of the level is " +
                        std::to_string(row.size()) + " long, not " + std::to_string(size));
        for (int x = 0; x < static_cast<int>(row.size()); ++x) {
            const char c = row[static_cast<std::size_t>(x)];
            levelgrid[x][y].wall = c == '#' ? 1 : 0;
            if (c >= '1' && c <= '9') {
                const int id = c - '0';
                TActor &actor = actors[id];
                actor.present = longtrue;
                actor.x = x;
                actor.y = y;
                actor.team = 1;
                levelgrid[x][y].occupants[0] = id;
                // Keeps the highest id, not a tally: a level showing only 1 and 3 gives 3.
                if (id > actorcount) actorcount = id;
            }
        }
        ++y;
    }
}

std::vector<std::string> showlevel() {
    std::vector<std::string> rows;
    for (int y = 0; y <= levelsize; ++y) {
        std::string row;
        for (int x = 0; x <= levelsize; ++x) {
            const TCell &cell = levelgrid[x][y];
            char c = cell.wall == 1 ? '#' : '.';
            bool anydead = false;
            // Runs from the last slot down, so the living actor in the lowest slot is written last
            // and wins.
            for (int slot = occupantslots - 1; slot >= 0; --slot) {
                const int id = cell.occupants[slot];
                if (id == 0) continue;
                if (actors[id].state == alive)
                    c = id < 10 ? static_cast<char>('0' + id) : '+';
                else
                    anydead = true;
            }
            if (anydead && (c == '.' || c == '#')) c = 'x';
            row += c;
        }
        rows.push_back(row);
    }
    return rows;
}
