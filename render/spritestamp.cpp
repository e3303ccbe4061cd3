#include "render/spritestamp.h"

#include "render/sprites.h"

#include <algorithm>

namespace {

// The pixel where the stamp holds one, the pixel under it where it holds 0.
pixelquad over(pixelquad under, pixelquad stamp) {
    const pixelquad none = {};
    return (under & reinterpret_cast<pixelquad>(stamp == none)) | stamp;
}

// How an occupant looks: a splash, or a body facing one way (0 for none of
// the four) with a helmet of a grade (0 none) in a colour and a mark or not.
struct looks {
    bool dead;
    std::int32_t facing;
    std::int32_t grade;
    TColor colour;
    bool mark;
};

// Paints the pictures onto a cell of pixel words that are all 0 and keeps
// what the runs wrote. Made once for each look, so kept out of the painter's
// way.
[[gnu::noinline]] void makestamp(const looks &seen, spritestamp &stamp) {
    TBitmap cell(spritecell, spritecell);
    TCanvas &canvas = cell.Canvas();
    for (int y = 0; y < spritecell; ++y)
        fillpixels(canvas.ScanLine(y), spritecell, 0);
    if (seen.dead) {
        paintbloodsplash(canvas, 0, 0);
    } else {
        paintchipchip(canvas, seen.facing, 0, 0);
        if (seen.grade != 0) painthelmet(canvas, seen.grade, seen.colour, seen.facing, 0, 0);
        if (seen.mark) paintwhitemark(canvas, seen.facing, 0, 0);
    }
    stamp = spritestamp{};
    int left = spritecell, right = -1;
    for (int y = 0; y < spritecell; ++y)
        for (int x = 0; x < spritecell; ++x) {
            stamp.words[y][x] = canvas.ScanLine(y)[x];
            if (stamp.words[y][x] == 0) continue;
            if (stamp.bottom == 0) stamp.top = y;
            stamp.bottom = y + 1;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    if (right < 0) return;
    // Stores from the leftmost column on, the last one ending at the
    // rightmost: never beyond the cell, which is at least four wide.
    static_assert(spritecell >= 4);
    int column = std::min(left, spritecell - 4);
    for (; column + 4 <= right; column += 4)
        stamp.columns[stamp.stores++] = column;
    stamp.columns[stamp.stores++] = std::max(right - 3, 0);
}

// Lays the rows with `stores` four-pixel stores a row, all loads first, as
// the stores may overlap.
template <int stores>
void laywith(TCanvas &canvas, const spritestamp &stamp, std::int32_t X, std::int32_t Y) {
    for (std::int32_t y = stamp.top; y < stamp.bottom; ++y) {
        std::uint32_t *const row = canvas.ScanLine(Y + y) + X;
        pixelquad laid[stores];
        for (int i = 0; i < stores; ++i)
            laid[i] =
                over(loadquad(row + stamp.columns[i]), loadquad(stamp.words[y] + stamp.columns[i]));
        for (int i = 0; i < stores; ++i)
            storequad(row + stamp.columns[i], laid[i]);
    }
}

// Lays the rows of a picture made for what lies under it: stores alone.
template <int stores>
void laidwith(TCanvas &canvas, const spritestamp &stamp,
              const std::uint32_t (&laid)[spritecell][spritecell], std::int32_t X, std::int32_t Y) {
    for (std::int32_t y = stamp.top; y < stamp.bottom; ++y) {
        std::uint32_t *const row = canvas.ScanLine(Y + y) + X;
        for (int i = 0; i < stores; ++i)
            storequad(row + stamp.columns[i], loadquad(laid[y] + stamp.columns[i]));
    }
}

} // namespace

void laystampover(TCanvas &canvas, spritestamp &stamp, std::uint32_t under, std::int32_t X,
                  std::int32_t Y) {
    // The slot made for this colour, else a free one, else the one not made
    // last; 0 is no pixel word, so it marks a slot not made yet.
    int slot = stamp.under[0] == under ? 0 : stamp.under[1] == under ? 1 : -1;
    if (slot < 0) {
        slot = stamp.under[0] == 0 ? 0 : 1;
        if (stamp.under[1] != 0) {
            // Both taken: the second moves to the first, the new goes second.
            stamp.under[0] = stamp.under[1];
            std::copy(&stamp.laid[1][0][0], &stamp.laid[1][0][0] + spritecell * spritecell,
                      &stamp.laid[0][0][0]);
        }
        for (int y = 0; y < spritecell; ++y)
            for (int x = 0; x < spritecell; ++x)
                stamp.laid[slot][y][x] = stamp.words[y][x] != 0 ? stamp.words[y][x] : under;
        stamp.under[slot] = under;
    }
    const auto &laid = stamp.laid[slot];
    switch (stamp.stores) {
    case 1:
        laidwith<1>(canvas, stamp, laid, X, Y);
        break;
    case 2:
        laidwith<2>(canvas, stamp, laid, X, Y);
        break;
    case 3:
        laidwith<3>(canvas, stamp, laid, X, Y);
        break;
    default:
        break;
    }
}

void laystamp(TCanvas &canvas, const spritestamp &stamp, std::int32_t X, std::int32_t Y) {
    static_assert(spritecell <= 12, "three four-pixel stores cover a row");
    switch (stamp.stores) {
    case 1:
        laywith<1>(canvas, stamp, X, Y);
        break;
    case 2:
        laywith<2>(canvas, stamp, X, Y);
        break;
    case 3:
        laywith<3>(canvas, stamp, X, Y);
        break;
    default:
        break;
    }
}

spritestamp *stampbook::picture(const TActor &actor) {
    if (!actor.present) return nullptr;
    if (actor.state == dead) {
        if (!splash_.ready)
            makestamp({.dead = true, .facing = 0, .grade = 0, .colour = clBlack, .mark = false},
                      splash_.stamp);
        splash_.ready = true;
        return &splash_.stamp;
    }
    if (actor.state != alive) return nullptr;
    // Any facing outside 1 … 4 paints the same picture as 0.
    const std::int32_t facing = actor.facing >= dirup && actor.facing <= dirleft ? actor.facing : 0;
    // A team without a colour of its own gets no helmet.
    const bool helmet = actor.helmet != 0 && actor.team >= 0 && actor.team < 3;
    const int grade = helmet ? std::clamp(actor.helmet, 1, helmetgrades) : 0;
    const bool mark = actor.trait > 5;
    // The slot of this team's helmets of grade 1.
    const int first = helmet ? 1 + actor.team * helmetgrades : 0;
    if (helmet && colours_[actor.team] != teamcolors[actor.team]) {
        // Another colour for this team: its helmets are painted afresh.
        colours_[actor.team] = teamcolors[actor.team];
        for (auto &byfacing : living_)
            for (int step = 0; step < helmetgrades; ++step)
                for (made &kept : byfacing[first + step])
                    kept.ready = false;
    }
    made &kept = living_[facing][helmet ? first + grade - 1 : 0][mark ? 1 : 0];
    if (!kept.ready) {
        const TColor colour = helmet ? teamcolors[actor.team] : clBlack;
        makestamp({.dead = false, .facing = facing, .grade = grade, .colour = colour, .mark = mark},
                  kept.stamp);
        kept.ready = true;
    }
    return &kept.stamp;
}
