/*
 * Brings a form to the player's turn on a given level, then has each repaint copy the view's
 * centre and pixels into a list that tests compare later.
 */
#include "input/commandmission.h"
#include "world/world.h"

void CommandMission::startmission(const Level &level, std::int32_t player, std::int32_t facing,
                                  int cells) {
    loadlevel(level);
    playeractor = player;
    actors[player].facing = facing;
    missionlayout(cells);
    viewx = viewy = 0;
    form->userinput.SetReadOnly(false);
    form->userinput.SetFocus();
    // Pending events run before the watch starts, keeping repaints left from the set-up out of the
    // list.
    testdriver().processevents();
    watch_ = testdriver().watchpaints(form->gamescreen, [this] {
        repaints.push_back({viewx, viewy, bitmap()});
    });
}

std::vector<std::uint32_t> CommandMission::bitmap() {
    const TCanvas &canvas = form->gamescreen.Canvas();
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < canvas.Height(); ++y)
        pixels.insert(pixels.end(), canvas.ScanLine(y), canvas.ScanLine(y) + canvas.Width());
    return pixels;
}
