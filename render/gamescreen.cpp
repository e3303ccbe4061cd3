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

// The map lines along one axis of the view: the view's middle lies on the
// centre. For an even view the half ends in .5 and the sum is truncated
// toward zero, so near map line 0 the line 0 shows twice. Needs a view of
// at least one cell.
class viewaxis {
  public:
    viewaxis(std::int32_t centre, std::int32_t viewcells)
        : base_(std::int64_t{centre} - (std::int64_t{viewcells} - 1) / 2),
          even_(viewcells % 2 == 0) {}
    // The map line that view column (row) `index` shows; never decreases
    // with the index.
    std::int64_t line(std::int32_t index) const {
        const std::int64_t line = base_ + index;
        // The true line of an even view is line − ½: truncated, line − 1
        // above zero, line at or below.
        return even_ && line >= 1 ? line - 1 : line;
    }

  private:
    std::int64_t base_;
    bool even_;
};

// Inside the level: 0 … levelsize, and never beyond the grid.
bool insidelevel(std::int64_t line) {
    return line >= 0 && line <= std::min(levelsize, maxlevelsize);
}

// The square of a cell inside the level: only an exact 1 is a wall; any
// other value is walked on, so it shows as floor. Outside the level, black.
TColor squarecolour(const TCell &cell) {
    return cell.wall == 1 ? clGray : clSilver;
}

// Whether any slot holds an id: one test for the whole cell, as most cells
// hold nobody.
bool occupied(const TCell &cell) {
    std::int32_t any = 0;
    for (const std::int32_t id : cell.occupants)
        any |= id;
    return any != 0;
}

// The view cells first … last − 1 along one axis whose map lines lie inside
// the level, out of the first `count`: one stretch, as the lines never
// decrease.
struct stretch {
    std::int32_t first = 0, last = 0;
};

stretch insidelevelstretch(const viewaxis &axis, std::int32_t count) {
    stretch inside;
    while (inside.first < count && axis.line(inside.first) < 0)
        ++inside.first;
    inside.last = inside.first;
    while (inside.last < count && insidelevel(axis.line(inside.last)))
        ++inside.last;
    return inside;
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

// Copies the first `pixels` pixels of row `top` to the rows below it up to
// (not including) row `bottom`.
void copydown(TCanvas &canvas, int top, int bottom, std::int64_t pixels) {
    const std::uint32_t *const source = canvas.ScanLine(top);
    const auto bytes = static_cast<std::size_t>(pixels) * sizeof *source;
    for (int row = top + 1; row < bottom; ++row)
        std::memcpy(canvas.ScanLine(row), source, bytes);
}

// The squares of one row of view cells, whose top pixel row Y lies inside
// the bitmap: the view cells of `columns` from `inside` show the level's
// cells of map line y (none when y lies outside the level), the others are
// black. The top pixel row is filled cell by cell and copied to the rows
// below it that lie in the bitmap.
void paintsquarerow(TCanvas &canvas, const viewaxis &across, std::int32_t columns, stretch inside,
                    std::int64_t y, std::int32_t Y, std::int32_t T) {
    const std::int64_t width = canvas.Width();
    std::uint32_t *const top = canvas.ScanLine(Y);
    // Columns 0 … the end of view cell `c` − 1, clipped to the bitmap.
    const auto end = [&](std::int32_t c) { return std::min(std::int64_t{c} * T, width); };
    const auto fill = [&](std::int64_t from, std::int64_t to, TColor colour) {
        fillpixels(top + from, static_cast<std::size_t>(to - from), pixelword(colour));
    };
    fill(0, end(inside.first), clBlack);
    for (std::int32_t c = inside.first; c < inside.last; ++c)
        fill(end(c), end(c + 1), squarecolour(levelgrid[across.line(c)][y]));
    fill(end(inside.last), end(columns), clBlack);

    const int bottom =
        static_cast<int>(std::min<std::int64_t>(std::int64_t{Y} + T, canvas.Height()));
    copydown(canvas, Y, bottom, end(columns));
}

// One occupant at the cell whose top-left pixel is (X, Y): a dead actor is
// a splash; a living one a body, its helmet in its team's colour and, for a
// trait above 5, a white mark. Any other state shows nothing.
void paintoccupant(TForm1 &form, TCanvas &canvas, std::int32_t id, std::int32_t X, std::int32_t Y) {
    if (id == 0 || !intable(id)) return; // 0 is an empty slot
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
    if (!intable(playeractor)) return;
    const std::int32_t hp = actors[playeractor].hp;
    if (hp < 0) return;
    canvas.FillBlock(3, H - 4 - std::min(hp, 100), 5, H - 3, clRed);
}

} // namespace

// The pictures on the view's canvas (render/sprites.cpp holds them).
void TForm1::drawchipchip(std::int32_t facing, std::int32_t X, std::int32_t Y) {
    paintchipchip(gamescreen.Canvas(), facing, X, Y);
}

void TForm1::drawhelmet(std::int32_t grade, TColor colour, std::int32_t facing, std::int32_t X,
                        std::int32_t Y) {
    painthelmet(gamescreen.Canvas(), grade, colour, facing, X, Y);
}

void TForm1::drawbloodsplash(std::int32_t X, std::int32_t Y) {
    paintbloodsplash(gamescreen.Canvas(), X, Y);
}

void TForm1::drawgamescreen() {
    TCanvas &canvas = gamescreen.Canvas();
    const std::int32_t T = tilesize;
    const std::int32_t rows = cellsinsight(screencells, T, canvas.Height());
    const std::int32_t columns = cellsinsight(screencells, T, canvas.Width());
    const viewaxis across(viewx, screencells), down(viewy, screencells);
    const stretch inside = insidelevelstretch(across, columns);
    // Pictures keep to their own cell when a cell is at least spritecell
    // pixels: then no square covers another cell's pictures, and a whole row
    // of squares goes first. Smaller cells are painted one after another.
    const bool squaresfirst = T >= spritecell;
    for (std::int32_t r = 0; r < rows; ++r) {
        const std::int64_t y = down.line(r);
        const bool rowinside = insidelevel(y);
        const std::int32_t Y = r * T;
        const stretch shown = rowinside ? inside : stretch{};
        if (squaresfirst) paintsquarerow(canvas, across, columns, shown, y, Y, T);
        // With the squares painted, only the cells inside the level are left.
        const std::int32_t from = squaresfirst ? shown.first : 0;
        const std::int32_t to = squaresfirst ? shown.last : columns;
        for (std::int32_t c = from; c < to; ++c) {
            const std::int32_t X = c * T;
            const bool cellinside = c >= shown.first && c < shown.last;
            const TCell *cell = cellinside ? &levelgrid[across.line(c)][y] : nullptr;
            if (!squaresfirst) paintsquare(canvas, X, Y, T, cell ? squarecolour(*cell) : clBlack);
            if (cell == nullptr || !occupied(*cell)) continue;
            for (const std::int32_t id : cell->occupants)
                paintoccupant(*this, canvas, id, X, Y);
        }
    }
    painthealthbar(canvas);
    gamescreen.Refresh();
}
