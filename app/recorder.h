#pragma once
// The game as it is played, written into a recording as it goes: into the
// history of kept missions (app/history.h) unless the player keeps none,
// into a file of the player's choosing (--record), and in the browser into
// memory for the page. The seed at start-up, the settings when Begin
// Mission is clicked, and every key the player types into the command field
// with the view's picture after it. Each line is on its way to the files
// before the game goes on, so a game left with Ctrl+Q, or ended by the
// system, leaves a whole recording of what was played. A file that stops
// taking lines is said once on stderr, and the game plays on. With nothing
// turned on, nothing is recorded and the hooks cost nothing.
#include "app/recording.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TForm1;

// Each of these turns one place on, before the window is made; what was
// recorded already goes there first.
// Records into a new file at `path`; false with `error` when it cannot be
// written, or when a file of that name is there (none is written over).
bool recordinto(const std::string &path, std::string &error);
// Keeps each mission in `folder`, a file of its own made once the mission
// has begun (app/history.h).
void keephistory(const std::string &folder);
// Records into memory as well (the page's offer of the game being played,
// app/pagerecording.h): after each line, `written` gets the recording's
// whole text so far.
void recordinmemory(std::function<void(const std::string &text)> written);
// Records nothing until recordcontinued: a continued mission is played to
// its last key first.
void holdrecording();
// Ends the recording (the files are whole at every moment before too).
void stoprecording();

// The game's moments, each called once when it happens:
// the run was seeded with `seed`;
void recordseed(std::uint64_t seed);
// Begin Mission was clicked with the settings in their fields;
void recordsettings(const TForm1 &form);
// the mission has begun: its level is built and its first turns are played;
void recordmissionbegun();
// the game has handled a change of the command field that the player made,
// which left the text `typed` in it.
void recordkeys(TForm1 &form, const std::string &typed);

// A mission continued: `game`, read from `path`, has been played to its
// last key in `form` with nothing recorded; the places turned on since go
// on from there. A mission kept in the history goes on in its own file;
// any other recording, left as it is, goes on as a new mission of the
// history. False with `error` when the mission's file cannot be written.
bool recordcontinued(TForm1 &form, const recording &game, const std::string &path,
                     std::string &error);

// The key that turned the field's text `before` into `after`: the
// character typed at its end, Backspace taking its last character, or else
// a change of what lies between the text both begin with and the text both
// end with (app/recording.h).
recordedkey keybetween(const std::string &before, const std::string &after);

// The hash of the view's picture as it stands (framehash, app/recording.h).
std::uint64_t viewpicture(TForm1 &form);
