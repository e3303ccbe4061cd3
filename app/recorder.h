#pragma once
// The game as it is played, written into a recording as it goes (the
// option --record): the seed at start-up, the settings when Begin Mission
// is clicked, and every key the player types into the command field with
// the view's picture after it. Each line is on its way to the file before
// the game goes on, so a game left with Ctrl+Q, or ended by the system,
// leaves a whole recording of what was played. Without --record (and but
// for the browser's page), nothing is recorded and the hooks cost nothing.
#include "app/recording.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TForm1;

// Records into the file at `path`, emptied first; false with `error` when
// it cannot be written.
bool recordinto(const std::string &path, std::string &error);
// Records into memory as well (the page's offer of the game being played,
// app/pagerecording.h): after each line, `written` gets the recording's
// whole text so far.
void recordinmemory(std::function<void(const std::string &text)> written);
// Ends the recording (the file is whole at every moment before too).
void stoprecording();

// The game's moments, each called once when it happens:
// the run was seeded with `seed`;
void recordseed(std::uint64_t seed);
// Begin Mission was clicked with the settings in their fields;
void recordsettings(const TForm1 &form);
// the game has handled a change of the command field that the player made,
// which left the text `typed` in it.
void recordkeys(TForm1 &form, const std::string &typed);

// The key that turned the field's text `before` into `after`: the
// character typed at its end, Backspace taking its last character, or else
// an edit that left `after` (app/recording.h).
recordedkey keybetween(const std::string &before, const std::string &after);

// The hash of the view's picture as it stands (framehash, app/recording.h).
std::uint64_t viewpicture(TForm1 &form);
