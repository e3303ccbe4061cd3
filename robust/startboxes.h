#pragma once
// The boxes a mission start shows, all inside the click on Begin Mission and
// all captioned with the game's title, in this order:
//
//   the level's six stages, each announced before it runs: "Random level...",
//   "Level borders...", then "Close spots..." for each of the four passes;
//   then, when more actors are asked for than the level has floor for,
//   how many fit ("No actor fits on this level.", "Only 1 actor fits …",
//   "Only 13 actors fit …").
//
// A wall text that is no whole number is read at the first cell of the
// random walls: the start ends after "Random level..." with the error box
// "'<text>' is not a valid integer value." Nothing else shows a box: the
// first turn cycle, which runs inside the same click, shows none.
#include "testsupport/missionstart.h"
#include "testsupport/recordingmessages.h"

#include <cstdint>
#include <string>
#include <vector>

// The boxes a start with these settings shows, the settings as the fuzzed
// missions draw them: every field a whole number in its range but the walls
// (robust/missionplan.h). `room` is the floor placement can reach: the cells
// off the border, 1 … levelsize − 1 on both axes, that are no wall.
std::vector<RecordingMessages::Shown> startboxes(const missionsettings &settings,
                                                 std::int32_t room);

// The floor placement can reach on the level as it stands.
std::int32_t floorforactors();

// Empty when the boxes shown are those expected, box for box (kind, caption
// and text); otherwise where they first part, and both lists, one box a line.
std::string startboxesdiffer(const std::vector<RecordingMessages::Shown> &expected,
                             const std::vector<RecordingMessages::Shown> &shown);

// Whether the text is a whole number, as a wall text must be.
bool isnumber(const std::string &text);
