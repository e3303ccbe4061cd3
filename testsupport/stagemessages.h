#pragma once
// The messages a mission start shows for the level's stages, in the order
// the generator runs them, each announced before its stage runs: the
// random walls (where the wall text is read), the borders, then the four
// passes that close the spots.
#include <string>
#include <vector>

inline const std::vector<std::string> stagemessages = {"Random level...", "Level borders...",
                                                       "Close spots...",  "Close spots...",
                                                       "Close spots...",  "Close spots..."};
