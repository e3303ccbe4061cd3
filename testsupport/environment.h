#pragma once
// For checks: set or remove an environment variable for the rest of the run,
// the same way on every system (Windows' C library has no setenv).
#include <optional>
#include <string>

// Sets NAME to VALUE, or removes NAME when VALUE is empty (std::nullopt).
void setenvironment(const std::string &name, const std::optional<std::string> &value);
