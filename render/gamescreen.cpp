// The game view: screencells × screencells cells of the level around the
// view centre, the actors in them, and the player's health bar, painted
// straight into the image's pixel memory.
#include "app/form1.h"
#include "render/spriterun.h"
#include "render/sprites.h"
#include "world/world.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// The map line a view column (row) shows: the view's middle lies on the
// centre. For an even view the half ends in .5 and the sum is truncated
// toward zero, so near map line 0 the line 0 shows twice. Needs a view of
// at least one cell.
std::int64_t mapline(std::int32_t centre, std::int32_t viewcells, std::int32_t index) {
    const std::int64_t line = std::int64_t{centre} - (std::int64_t{viewcells} - 1) / 2 + index;
    if (viewcells % 2 != 0) return line;
    // The true line is line − ½: truncated, line − 1 above zero, line at or below.
    return line >= 1 ? line - 1 : line;
}

// Inside the level: 0 … levelsize, and never beyond the grid.
bool insidelevel(std::int64_t line) {
    return line >= 0 && line <= std::min(levelsize, maxlevelsize);
}

// The level's cell at map lines (x, y); none outside the level.
const TCell *levelcell(std::int64_t x, std::int64_t y) {
    if (!insidelevel(x) || !insidelevel(y)) return nullptr;
    return &levelgrid[x][y];
}

// Black outside the level; inside, only an exact 1 is a wall and any other
// value is walked on, so it shows as floor.
TColor squarecolour(const TCell *cell) {
    if (cell == nullptr) return clBlack;
    return cell->wall == 1 ? clGray : clSilver;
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

// The squares of the first `columns` view cells of the row of cells at map
// line y, whose top pixel row is Y (inside the bitmap, as is every column's
// left edge): the top pixel row is filled cell by cell and copied to the
// rows below it that lie in the bitmap.
void paintsquarerow(TCanvas &canvas, std::int64_t y, std::int32_t Y, std::int32_t T,
                    std::int32_t columns) {
    const std::int64_t width = canvas.Width();
    const int bottom = static_cast<int>(std::min<std::int64_t>(std::int64_t{Y} + T, canvas.Height()));
    std::uint32_t *const top = canvas.ScanLine(Y);
    std::int64_t painted = 0; // pixels of the top row painted so far
    for (std::int32_t c = 0; c < columns; ++c) {
        const std::int64_t right = std::min(painted + T, width);
        const TColor colour = squarecolour(levelcell(mapline(viewx, screencells, c), y));
        fillpixels(top + painted, static_cast<std::size_t>(right - painted), pixelword(colour));
        painted = right;
    }
    const auto bytes = static_cast<std::size_t>(painted) * sizeof *top;
    for (int row = Y + 1; row < bottom; ++row)
        std::memcpy(canvas.ScanLine(row), top, bytes);
}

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
    if (actor.trait > 5) paintwhitemark(canvas, actor.facing, X, Y);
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
    // Pictures keep to their own cell when a cell is at least spritecell
    // pixels: then no square covers another cell's pictures, and a whole row
    // of squares goes first. Smaller cells are painted one after another.
    const bool squaresfirst = T >= spritecell;
    for (std::int32_t r = 0; r < rows; ++r) {
        const std::int64_t y = mapline(viewy, screencells, r);
        const std::int32_t Y = r * T;
        if (squaresfirst) paintsquarerow(canvas, y, Y, T, columns);
        for (std::int32_t c = 0; c < columns; ++c) {
            const std::int32_t X = c * T;
            const TCell *cell = levelcell(mapline(viewx, screencells, c), y);
            if (!squaresfirst) paintsquare(canvas, X, Y, T, squarecolour(cell));
            if (cell == nullptr) continue;
            for (const std::int32_t id : cell->occupants)
                paintoccupant(*this, canvas, id, X, Y);
        }
    }
    painthealthbar(canvas);
    gamescreen.Refresh();
}
