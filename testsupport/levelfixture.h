#pragma once
// Levels as ASCII: one string a row, top to bottom, all of one length that
// equals the number of rows. '#' wall, '.' floor, '1' … '9' a living actor
// of that id standing on floor, in occupant slot 1 of its cell.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Resets the world, then lays out the level: sets levelsize, the walls and
// the actors (present, x, y, team 1; the reset leaves them alive with hp 100,
// facing down), and actorcount as the highest id shown. playeractor is left
// as it was.
void loadlevel(std::initializer_list<std::string_view> rows);

// The level as loadlevel reads it: walls, floor and, for each cell, the
// living actor in its lowest occupied slot ('x' for a cell holding only
// dead actors).
std::vector<std::string> showlevel();
