#pragma once
// One golden game played from the settings screen of a fresh window, and
// written down as it went: the bounds of its random draws, its message
// boxes, its log lines, a hash of every picture the view painted, and each
// actor's record after every key, then the level, the log and the player's
// record at the end. The replay test compares it with the file; the
// rewriting program writes it.
#include "app/goldentext.h"

#include <string>
#include <vector>

// The game's directory of golden files and their names, sorted, without
// the ".txt".
std::vector<std::string> goldengames(const std::string &directory);

// Plays the game in a fresh window (testsupport/testwindow.h) and returns
// its transcript, the header first: the recording of the game as it was
// played now, each key with the picture it left.
std::vector<std::string> playgolden(const recording &game);
