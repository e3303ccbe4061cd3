// The game view: screencells × screencells cells of the level around the
// view centre, the actors in them, and the player's health bar, painted
// straight into the image's pixel memory.
#include "app/form1.h"
#include "render/spriterun.h"
#include "world/world.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// The map line a view column (row) shows: the view's middle lies on the
// centre. For an even view the half ends in .5 and the sum is truncated
// toward zero, so near map line 0 the line 0 shows twice.
double mapline(std::int32_t centre, std::int32_t viewcells, std::int32_t index) {
    return std::trunc(centre - (viewcells - 1) / 2.0 + index);
}

// Inside the level: 0 … levelsize, and never beyond the grid.
bool insidelevel(double line) {
    return line >= 0 && line <= std::min(levelsize, maxlevelsize);
}

// How many view cells along one axis can touch a bitmap of this extent:
// a cell's pictures never reach left of or above its own square.
std::int32_t cellsinsight(std::int32_t viewcells, std::int32_t tile, int extent) {
    if (viewcells <= 0 || tile <= 0) return 0;
    const std::int64_t reach = (std::int64_t{extent} + tile - 1) / tile;
    return static_cast<std::int32_t>(std::min<std::int64_t>(viewcells, reach));
}

// A cell's square: T × T pixels from its top-left pixel (X, Y).
void paintsquare(TCanvas &canvas, std::int32_t X, std::int32_t Y, std::int32_t T, TColor colour) {
    canvas.FillBlock(X, Y, std::int64_t{X} + T, std::int64_t{Y} + T, colour);
}

// The white mark on row 2 of the cell, on the side the actor looks to; none
// from behind.
constexpr spriterun whitemark[] = {
    {2, 7, 7, ink::own, facesright},
    {2, 5, 5, ink::own, facesdown},
    {2, 3, 3, ink::own, facesleft},
};

// One occupant at the cell whose top-left pixel is (X, Y): a dead actor is
// a splash; a living one a body, its helmet in its team's colour and, for a
// trait above 5, a white mark. Any other state shows nothing.
void paintoccupant(TForm1 &form, TCanvas &canvas, std::int32_t id, std::int32_t X, std::int32_t Y) {
    if (id <= 0 || id >= actorslots) return; // 0 is an empty slot
    const TActor &actor = actors[id];
    if (!actor.present) return;
    if (actor.state == dead) {
        form.drawbloodsplash(X, Y);
        return;
    }
    if (actor.state != alive) return;
    form.drawchipchip(actor.facing, X, Y);
    // A team without a colour of its own gets no helmet.
    if (actor.helmet != 0 && actor.team >= 0 && actor.team < 3)
        form.drawhelmet(actor.helmet, teamcolors[actor.team], actor.facing, X, Y);
    if (actor.trait > 5) paintruns(canvas, whitemark, anygrade, actor.facing, X, Y, clWhite);
}

// The player's health in the bottom-left corner: a maroon frame over
// columns 2 … 5 and rows H − 105 … H − 3, around a fill two columns wide
// that is red from row H − 4 (0 hp) up to row H − 4 − hp (at most 100).
void painthealthbar(TCanvas &canvas) {
    const std::int64_t H = canvas.Height();
    canvas.FillBlock(2, H - 105, 6, H - 2, clMaroon);
    if (playeractor < 0 || playeractor >= actorslots) return;
    const std::int32_t hp = actors[playeractor].hp;
    if (hp < 0) return;
    canvas.FillBlock(3, H - 4 - std::min(hp, 100), 5, H - 3, clRed);
}

} // namespace

void TForm1::drawgamescreen() {
    TCanvas &canvas = gamescreen.Canvas();
    const std::int32_t T = tilesize;
    const std::int32_t rows = cellsinsight(screencells, T, canvas.Height());
    const std::int32_t columns = cellsinsight(screencells, T, canvas.Width());
    for (std::int32_t r = 0; r < rows; ++r) {
        const double y = mapline(viewy, screencells, r);
        const std::int32_t Y = r * T;
        for (std::int32_t c = 0; c < columns; ++c) {
            const double x = mapline(viewx, screencells, c);
            const std::int32_t X = c * T;
            // The outside test comes first: only cells inside the level are read.
            if (!insidelevel(x) || !insidelevel(y)) {
                paintsquare(canvas, X, Y, T, clBlack);
                continue;
            }
            const TCell &cell = levelgrid[static_cast<int>(x)][static_cast<int>(y)];
            // Only an exact 1 is a wall; any other value is walked on, so it shows as floor.
            paintsquare(canvas, X, Y, T, cell.wall == 1 ? clGray : clSilver);
            for (const std::int32_t id : cell.occupants)
                paintoccupant(*this, canvas, id, X, Y);
        }
    }
    painthealthbar(canvas);
    gamescreen.Refresh();
}
