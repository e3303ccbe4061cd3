#pragma once
// How a piece of test support says that a check failed, whoever runs it: the
// test program hands it to its framework as a failed expectation; elsewhere
// (a benchmark, a fuzzer) it is printed and the program ends non-zero, so a
// failure is never lost.
#include <functional>
#include <string>

void checkfailed(const std::string &what);

// Replaces the handler; an empty one restores the default. Returns the old one.
std::function<void(const std::string &)>
setcheckfailure(std::function<void(const std::string &)> handler);
