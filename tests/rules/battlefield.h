#pragma once
// A mission under way for the rules: the window in its mission layout with
// its view bitmap and its log, and helpers to set up actors and read cells.
// The rules need the window's methods, not a window on the desktop: it is
// made hidden, so a case costs no showing and no painting on screen.
#include "support/formfixture.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class Battlefield : public FormFixture {
  protected:
    void SetUp() override;
    // The view three cells of eleven pixels (the image's size as designed),
    // the command field locked.
    void layout();

    // Queues the draws the next moves must ask for, in order.
    void script(const std::vector<ScriptedRandom::Draw> &draws);
};

// For the rules that hand the keyboard to the player: the window shown, so
// its focus is real.
class ShownBattlefield : public Battlefield {
  protected:
    void SetUp() override;
};

// Sets the side an actor fights for and the way it faces.
void enlist(std::int32_t id, std::int32_t team, std::int32_t facing = 3);

// Moves an actor to (x, y): its slot in its old cell is emptied and it takes
// the first empty slot of the new one.
void putactor(std::int32_t id, std::int32_t x, std::int32_t y);

// Marks an actor dead without a log line, as a corpse from an earlier fight.
void lay(std::int32_t id);

// The nine occupant slots of a cell, slot 1 first.
std::array<std::int32_t, 9> slots(std::int32_t x, std::int32_t y);
