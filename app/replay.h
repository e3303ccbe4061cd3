#pragma once
// A recording played again in the game's window: the run seeded as
// recorded, the settings typed into their fields, Begin Mission clicked and
// the keys typed into the command field, each as the keyboard types it.
#include "app/recording.h"

#include <cstdint>
#include <optional>
#include <string>

class TForm1;

// Seeds the run as recorded and types the settings into their fields.
void typesettings(TForm1 &form, const recording &game);
// Clicks Begin Mission; returns when the mission start is done (its boxes
// go wherever the message sink sends them).
void clickbegin(TForm1 &form);

// Types one recorded key into the command field as a key of the keyboard
// reaches it: a character goes after the field's text, Backspace takes its
// last character away; a locked field takes neither, nor does an empty
// field a Backspace.
// An edit changes the field's text as the player's edit did.
void typekey(TForm1 &form, const recordedkey &key);

// Where a replayed game parts from its recording: the key (0 for the first),
// the recorded picture and the picture played.
struct replayparting {
    std::size_t key = 0;
    std::uint64_t recorded = 0, played = 0;
};

// Plays the whole recording in the form at once, its boxes answered as they
// open, and compares the picture after each key with the recorded one;
// nothing when every picture matched.
std::optional<replayparting> checkreplay(TForm1 &form, const recording &game);

// The same for a mission played on from its last key, where the player
// waits: the pictures compared at the first key, every 500th and the last,
// as comparing one reads the whole view, far more than the key's own work.
// Where one parts, the recording is checked again in a window of its own,
// every picture compared, to name the first key that parts.
std::optional<replayparting> replaytolastkey(TForm1 &form, const recording &game);
// Whether replaytolastkey compares the picture after key `key` (0 for the
// first) of a recording of `keys` keys.
bool comparedoncontinue(std::size_t key, std::size_t keys);

// Plays the recording in the shown window for a viewer: the settings in
// their fields for a moment, the mission begun with its stage boxes each
// closing by itself after a short pause (or at once on Return), then the
// keys at `keyspersecond` (0: as fast as the desktop shows them). False
// when the player left with the Quit key on the way.
bool showreplay(TForm1 &form, const recording &game, double keyspersecond);

// The one line that says how a check ended, for the file at `path`: every
// picture matched, or the first key where the pictures part, both hashes.
std::string replayverdict(const std::string &path, const recording &game,
                          const std::optional<replayparting> &parting);
