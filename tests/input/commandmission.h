#pragma once
// A mission at the player's turn on a small ASCII level: the command field
// unlocked and focused, keys typed into it as the player types them, and
// every repaint of the view recorded.
#include "support/formfixture.h"
#include "testsupport/levelfixture.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

using Level = std::initializer_list<std::string_view>;

// One repaint of the view: where it was centred and what it showed.
struct Repaint {
    std::int32_t viewx, viewy;
    std::vector<std::uint32_t> pixels;
};

class CommandMission : public FormFixture {
  protected:
    // Lays the view out as the mission start does (cells × cells squares),
    // loads the level, gives the player its actor and facing, centres the
    // view away from it at (0, 0), and unlocks and focuses the field as the
    // turn cycle does at the player's turn.
    void startmission(const Level &level, std::int32_t player, std::int32_t facing, int cells = 5);
    // Presses one key in the field, as the player presses it.
    void press(const keypress &key) { testdriver().key(form->userinput, key); }
    // The view's bitmap, row by row.
    std::vector<std::uint32_t> bitmap();

    // Repaints of the view, in order; the test may clear it.
    std::vector<Repaint> repaints;

  private:
    std::unique_ptr<TestDriver::Watch> watch_;
};
