#pragma once
// The text of a golden game file: the game's header (seed, settings, keys)
// and the helpers that write and compare its transcript.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A seeded game as its file's header gives it, one "name value" line each:
//   seed 2 / screensize 15 / level 22 / actors 7 / walls 20 / keys wWdD
// The settings are the fields' texts as typed; keys are typed one a step.
// Lines starting with '#' are comments. The header ends at the first line
// starting with "---", where the transcript begins.
struct goldengame {
    std::uint64_t seed = 0;
    std::string screensize, level, actors, walls, keys;
    std::vector<std::string> header; // the header's lines as written
};

// Reads a file's header; an empty error means it is complete.
goldengame readgoldenheader(const std::vector<std::string> &lines, std::string &error);

// FNV-1a (64-bit) over pixel words, each taken low byte first.
std::uint64_t framehash(const std::uint32_t *pixels, std::size_t count);

// Draw bounds as lines of at most 16 words, "bound" or "bound*repeats".
std::vector<std::string> drawlines(const std::vector<std::int32_t> &bounds);

// Where two texts first part: "line N: expected `...`, actual `...`";
// empty when they are alike.
std::string firstdifference(const std::vector<std::string> &expected,
                            const std::vector<std::string> &actual);

std::vector<std::string> readlines(const std::string &path);
void writelines(const std::string &path, const std::vector<std::string> &lines);
