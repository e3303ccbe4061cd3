// The game view: screencells × screencells cells of the level around the
// view centre, the actors in them, and the player's health bar, painted
// straight into the image's pixel memory.
#include "app/form1.h"
#include "render/spriterun.h"
#include "render/sprites.h"
#include "render/spritestamp.h"
#include "world/world.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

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

// What the painter keeps from frame to frame: the columns of the level the
// view shows, a pixel row of squares, the view cells of one row that hold
// somebody, and the actors' pictures.
struct painterscratch {
    std::vector<const TCell *> columns;
    std::vector<std::uint32_t> squares;
    std::vector<std::int32_t> occupiedcells;
    stampbook pictures;
};

// The squares of the view when a cell is at least spritecell pixels, one row
// of view cells after another: the view cells of `columns` from `inside`
// show the level's cells, the others are black.
class squarerows {
  public:
    squarerows(TCanvas &canvas, const viewaxis &across, std::int32_t columns, stretch inside,
               std::int32_t T, painterscratch &scratch)
        : canvas_(canvas), inside_(inside), T_(T), scratch_(scratch) {
        const std::int64_t width = canvas.Width();
        // Columns 0 … the end of view cell `c` − 1, clipped to the bitmap.
        const auto end = [&](std::int32_t c) { return std::min(std::int64_t{c} * T, width); };
        left_ = end(inside.first), right_ = end(inside.last), last_ = end(columns);
        scratch.columns.clear();
        for (std::int32_t c = inside.first; c < inside.last; ++c)
            scratch.columns.push_back(levelgrid[across.line(c)]);
        // Room for a square's last store past the bitmap's edge.
        scratch.squares.resize(static_cast<std::size_t>(width + 3));
    }

    // The row of view cells whose top pixel row Y lies inside the bitmap,
    // showing map line y, or none when `rowinside` is false. The level's
    // squares are laid out once in a row of their own and copied into every
    // pixel row of the view cells that lies in the bitmap; the black goes to
    // one stretch. Lists the view cells that hold somebody, and asks for
    // their actors' records, which the copying leaves time to arrive.
    void paint(bool rowinside, std::int64_t y, std::int32_t Y) {
        scratch_.occupiedcells.clear();
        const stretch shown = rowinside ? inside_ : stretch{};
        const std::int64_t left = rowinside ? left_ : 0, right = rowinside ? right_ : 0;
        // Held here, as the stores below could otherwise be writing them.
        std::uint32_t *const squares = scratch_.squares.data();
        const TCell *const *const columns = scratch_.columns.data();
        const bool below = y < maxlevelsize;
        for (std::int32_t c = shown.first; c < shown.last; ++c) {
            const TCell *const column = columns[c - shown.first];
            const TCell &cell = column[y];
            // The cell below, wanted by the next row of view cells.
            if (below) __builtin_prefetch(&column[y + 1].reserved);
            const std::uint32_t word = pixelword(squarecolour(cell));
            const pixelquad four = {word, word, word, word};
            // Four pixels a store, three for a square of 9 to 12 pixels; what
            // the last store writes past the square the next square covers,
            // or nobody copies.
            std::uint32_t *const square = squares + std::int64_t{c} * T_;
            const std::int64_t count = std::min<std::int64_t>(T_, squares + right - square);
            storequad(square, four);
            if (count > 4) storequad(square + 4, four);
            if (count > 8) storequad(square + 8, four);
            for (std::int64_t k = 12; k < count; k += 4)
                storequad(square + k, four);
            if (!occupied(cell)) continue;
            scratch_.occupiedcells.push_back(c);
            for (const std::int32_t id : cell.occupants)
                if (id != 0 && intable(id)) {
                    __builtin_prefetch(&actors[id]);
                    __builtin_prefetch(&actors[id].trait);
                }
        }
        const int bottom =
            static_cast<int>(std::min<std::int64_t>(std::int64_t{Y} + T_, canvas_.Height()));
#ifdef __wasm_bulk_memory__
        if (rowinside && bottom - Y > 1) {
            repeatrow(Y, bottom, left, right);
            return;
        }
#endif
        for (int row = Y; row < bottom; ++row) {
            std::uint32_t *const pixels = canvas_.ScanLine(row);
            blackpixels(pixels, left);
            copypixels(pixels + left, squares + left, static_cast<std::size_t>(right - left));
            blackpixels(pixels + right, last_ - right);
        }
    }

    // Writes the black still waiting.
    void finish() {
        if (black_ != blackend_)
            fillpixels(black_, static_cast<std::size_t>(blackend_ - black_), pixelword(clBlack));
        black_ = blackend_ = nullptr;
    }

  private:
#ifdef __wasm_bulk_memory__
    // In WebAssembly with bulk memory: the first pixel row of the row of
    // view cells is painted whole, and the rows under it, which hold the
    // same pixels, are copied from it by the engine (memory.copy), which
    // copies natively, far faster than WebAssembly's four-pixel stores.
    // The rows lie one after another in the bitmap's memory: one copy
    // doubles the rows done, three or four copies for a row of cells.
    void repeatrow(int Y, int bottom, std::int64_t left, std::int64_t right) {
        std::uint32_t *const top = canvas_.ScanLine(Y);
        blackpixels(top, left);
        finish();
        copypixels(top + left, scratch_.squares.data() + left,
                   static_cast<std::size_t>(right - left));
        if (last_ > right)
            fillpixels(top + right, static_cast<std::size_t>(last_ - right), pixelword(clBlack));
        const std::ptrdiff_t stride = canvas_.ScanLine(Y + 1) - top;
        if (stride != last_) {
            // Rows that do not meet (a view narrower than the bitmap): one
            // copy each.
            for (int row = Y + 1; row < bottom; ++row)
                __builtin_memcpy(canvas_.ScanLine(row), top,
                                 static_cast<std::size_t>(last_) * sizeof *top);
            return;
        }
        for (int done = 1; done < bottom - Y;) {
            const int more = std::min(done, bottom - Y - done);
            __builtin_memcpy(top + done * stride, top,
                             static_cast<std::size_t>(more * stride) * sizeof *top);
            done += more;
        }
    }
#endif

    // The black at the end of one pixel row and at the start of the next lie
    // side by side in the bitmap's memory, as do whole black rows one after
    // another: black waits until the next black does not follow it, and
    // goes as one stretch.
    void blackpixels(std::uint32_t *first, std::int64_t count) {
        if (count <= 0) return;
        if (first != blackend_) {
            finish();
            black_ = first;
        }
        blackend_ = first + count;
    }

    TCanvas &canvas_;
    stretch inside_;
    std::int32_t T_;
    painterscratch &scratch_;
    std::int64_t left_, right_, last_;
    std::uint32_t *black_ = nullptr, *blackend_ = nullptr;
};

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

// The health bar as a screen reader says it: empty before the player's
// actor is placed.
std::string healthsaid() {
    if (!intable(playeractor)) return {};
    const std::int32_t hp = actors[playeractor].hp;
    if (hp <= 0) return "You died. No command is taken any more.";
    return "Health " + std::to_string(std::min(hp, 100)) + " of 100";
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
    static painterscratch scratch;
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
    squarerows squares(canvas, across, columns, inside, T, scratch);
    for (std::int32_t r = 0; r < rows; ++r) {
        const std::int64_t y = down.line(r);
        const std::int32_t Y = r * T;
        const bool rowinside = insidelevel(y);
        if (squaresfirst) {
            squares.paint(rowinside, y, Y);
            // A picture wholly inside the bitmap is laid from its stamp.
            const bool rowwhole = std::int64_t{Y} + spritecell <= canvas.Height();
            for (const std::int32_t c : scratch.occupiedcells) {
                const std::int32_t X = c * T;
                const bool whole = rowwhole && std::int64_t{X} + spritecell <= canvas.Width();
                const TCell &cell = levelgrid[across.line(c)][y];
                // The first picture laid lies on the bare square.
                bool bare = true;
                for (const std::int32_t id : cell.occupants) {
                    if (!whole) {
                        paintoccupant(*this, canvas, id, X, Y);
                        continue;
                    }
                    if (id == 0 || !intable(id)) continue;
                    spritestamp *stamp = scratch.pictures.picture(actors[id]);
                    if (stamp == nullptr) continue;
                    if (bare)
                        laystampover(canvas, *stamp, pixelword(squarecolour(cell)), X, Y);
                    else
                        laystamp(canvas, *stamp, X, Y);
                    bare = false;
                }
            }
            continue;
        }
        const stretch shown = rowinside ? inside : stretch{};
        for (std::int32_t c = 0; c < columns; ++c) {
            const std::int32_t X = c * T;
            const bool cellinside = c >= shown.first && c < shown.last;
            const TCell *cell = cellinside ? &levelgrid[across.line(c)][y] : nullptr;
            paintsquare(canvas, X, Y, T, cell ? squarecolour(*cell) : clBlack);
            if (cell == nullptr || !occupied(*cell)) continue;
            for (const std::int32_t id : cell->occupants)
                paintoccupant(*this, canvas, id, X, Y);
        }
    }
    squares.finish();
    painthealthbar(canvas);
    // Said beside the name of the command field, which holds the keyboard,
    // so a screen reader reads each change of the bar out, the death too.
    userinput.SetAccessibleDescription(healthsaid());
    gamescreen.Refresh();
}
