#pragma once
// The text of a golden game file: the game's header (seed, settings, keys)
// and the helpers that write and compare its transcript.
#include "app/recording.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A golden file's header is the recording of its game (app/recording.h),
// read by the game's own reader: the transcript after it begins at the
// first line starting with "---". An empty error means it is complete.
recording readgoldenheader(const std::vector<std::string> &lines, std::string &error);

// Draw bounds as lines of at most 16 words, "bound" or "bound*repeats".
std::vector<std::string> drawlines(const std::vector<std::int32_t> &bounds);

// Where two texts first part: "line N: expected `...`, actual `...`";
// empty when they are alike.
std::string firstdifference(const std::vector<std::string> &expected,
                            const std::vector<std::string> &actual);

std::vector<std::string> readlines(const std::string &path);
void writelines(const std::string &path, const std::vector<std::string> &lines);
