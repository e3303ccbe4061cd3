#pragma once
// The missions the game keeps for the player: each one recorded as it is
// played (app/recorder.h) into a file of its own in the player's state
// folder (statefolder, platform/files.h), so that no game is lost to a
// closed window, a crash or a break, and the last one can be continued
// (quorvex --continue). The newest `keptmissions` are kept; a new mission
// drops the oldest beyond them.
#include "app/recording.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>

constexpr std::size_t keptmissions = 100;

// The note a recording ends with once the player's creature has died: the
// mission is over, to be watched, not continued.
constexpr const char *missionovernote = "# the mission is over: your creature died";
bool missionover(const recording &game);

// The folder the missions are kept in; empty when nothing is to be kept:
// the player asked for that (QUORVEX_NO_HISTORY set, and not empty or 0),
// or the system has no such folder.
std::string historyfolder();

// A mission's file name: its start (local time) and seed, so that a person
// tells them apart: 2026-12-18-115401-seed-123.qvx.
std::string missionname(std::tm started, std::uint64_t seed);

// Makes a new file for a mission begun now with `seed`, in `folder` (made
// if missing), and drops the oldest missions beyond keptmissions; its path
// in `path`. nullptr, with `error` saying why, when the folder cannot be
// written.
std::FILE *newmission(const std::string &folder, std::uint64_t seed, std::string &path,
                      std::string &error);

// The mission kept in `folder` that was played last and is not over: its
// path, or empty with `error` saying why there is none.
std::string lastunfinished(const std::string &folder, std::string &error);

// Whether the file at `path` is one of the missions kept in `folder`.
bool inhistory(const std::string &folder, const std::string &path);
