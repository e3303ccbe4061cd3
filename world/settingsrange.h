#pragma once
// Settings the fixed storage cannot hold are refused when a mission starts,
// in the error box, naming the field and what it accepts.
#include <cstdint>
#include <string>

// Raises Exception "<label> must be a whole number from <low> to <high>."
// when value lies outside low … high.
void checksettingrange(const std::string &label, std::int32_t value, std::int32_t low,
                       std::int32_t high);
