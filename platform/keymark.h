#pragma once
// A caption as a player sees it, hears it read and as it is measured: its
// first single '&' marks the key that reaches the control and is dropped,
// "&&" is one '&', and a '&' at the very end is a letter. Taken off here,
// once, for every desktop; the desktops show the result as plain text.
#include <string>

std::string unmarked(const std::string &caption);
