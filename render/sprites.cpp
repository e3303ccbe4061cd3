// The pictures of the actors: a living body with its face, the helmet over
// it, the white mark, and the splash a dead actor leaves. Painted on any
// canvas, so that the program's icon is drawn by the same runs.
#include "render/sprites.h"

#include "render/spriterun.h"

#include <algorithm>
#include <iterator>

namespace {

// The body, then the face on the side the actor looks to (none from behind).
constexpr spriterun chipchip[] = {
    {2, 4, 6},
    {3, 3, 7},
    {4, 3, 7},
    {5, 3, 7},
    {6, 3, 7},
    {7, 3, 7},
    {8, 4, 6},
    {4, 7, 7, ink::black, facesright},
    {6, 6, 7, ink::black, facesright},
    {4, 4, 4, ink::black, facesdown},
    {4, 6, 6, ink::black, facesdown},
    {6, 4, 6, ink::black, facesdown},
    {4, 3, 3, ink::black, facesleft},
    {6, 3, 4, ink::black, facesleft},
};

// The helmet in four steps; a grade takes every step up to its own. From
// grade 3 the side the actor faces stays open, so its eyes show; grade 4
// closes it with a black visor, written after the coloured pixels.
constexpr spriterun helmet[] = {
    {3, 3, 7},
    {2, 4, 7, ink::own, facesright},
    {2, 3, 6, ink::own, facesleft},
    {2, 3, 7, ink::own, facesup | facesdown},

    {1, 4, 6, ink::own, anyfacing, 2},
    {2, 3, 3, ink::own, facesright, 2},
    {2, 7, 7, ink::own, facesleft, 2},

    {4, 3, 7, ink::own, facesup, 3},
    {4, 3, 5, ink::own, facesright, 3},
    {4, 3, 3, ink::own, facesdown, 3},
    {4, 7, 7, ink::own, facesdown, 3},
    {4, 5, 7, ink::own, facesleft, 3},

    {5, 3, 7, ink::own, anyfacing, 4},
    {6, 6, 7, ink::own, facesright, 4},
    {3, 5, 7, ink::black, facesright, 4},
    {4, 6, 7, ink::black, facesright, 4},
    {6, 4, 6, ink::own, facesdown, 4},
    {3, 3, 7, ink::black, facesdown, 4},
    {4, 4, 6, ink::black, facesdown, 4},
    {6, 3, 4, ink::own, facesleft, 4},
    {3, 3, 5, ink::black, facesleft, 4},
    {4, 3, 4, ink::black, facesleft, 4},
};

static_assert(std::all_of(std::begin(helmet), std::end(helmet),
                          [](const spriterun &run) { return run.grade <= helmetgrades; }));

// On row 2, in front of the helmet on the side the actor looks to.
constexpr spriterun whitemark[] = {
    {2, 7, 7, ink::own, facesright},
    {2, 5, 5, ink::own, facesdown},
    {2, 3, 3, ink::own, facesleft},
};

// A pool across the lower part of the cell with drops beside and below it.
constexpr spriterun bloodsplash[] = {
    {8, 3, 8}, {9, 1, 1}, {9, 4, 6}, {9, 9, 9}, {10, 8, 8},
};

} // namespace

void paintchipchip(TCanvas &canvas, std::int32_t facing, std::int32_t X, std::int32_t Y) {
    paintruns(canvas, chipchip, anygrade, facing, X, Y, clYellow);
}

void painthelmet(TCanvas &canvas, std::int32_t grade, TColor colour, std::int32_t facing,
                 std::int32_t X, std::int32_t Y) {
    paintruns(canvas, helmet, grade, facing, X, Y, colour);
}

void paintbloodsplash(TCanvas &canvas, std::int32_t X, std::int32_t Y) {
    paintruns(canvas, bloodsplash, anygrade, anyfacing, X, Y, clRed);
}

void paintwhitemark(TCanvas &canvas, std::int32_t facing, std::int32_t X, std::int32_t Y) {
    paintruns(canvas, whitemark, anygrade, facing, X, Y, clWhite);
}
