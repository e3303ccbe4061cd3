#pragma once
// The world state as at program start: every cell, every actor record and
// every scalar zero. A test or a fuzzed mission starts from here, as the
// program does.
void clearworld();
