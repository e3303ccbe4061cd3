/*
 * Helpers that let view tests compare painted pixels with ASCII drawings. Expected cells are
 * composed by cutting one facing out of a sheet, placing it in an 11-row cell and laying it over
 * others. The fixture sizes the bitmap before painting, then reads it back through a legend of
 * colours and letters.
 */
#include "render/renderfixture.h"

#include "world/world.h"

#include <algorithm>

Legend spritelegend(TColor helmet) {
    return {{'.', clWhite}, {'Y', clYellow}, {'k', clBlack}, {'C', helmet}, {'R', clRed}};
}

const Legend viewlegend = {{'.', clSilver}, {'#', clGray}, {'k', clBlack}, {'Y', clYellow},
                           {'C', clGreen},  {'R', clRed},  {'w', clWhite}, {'m', clMaroon}};

std::vector<std::string> cellrows(int first, const std::vector<std::string> &rows) {
    std::vector<std::string> cell(11, std::string(11, '.'));
    // The rows must fit below `first`: starting at row 8, there is room for three.
    for (std::size_t i = 0; i < rows.size(); ++i)
        cell[static_cast<std::size_t>(first) + i] = rows[i];
    return cell;
}

std::vector<std::string> facingdrawing(const std::vector<std::string> &drawings,
                                       std::int32_t facing) {
    std::vector<std::string> drawing;
    // Facing 3 starts at character 26, (3 - 1) * 13, and takes 11, leaving out the two-character
    // gap.
    for (const std::string &line : drawings)
        drawing.push_back(line.substr(static_cast<std::size_t>(facing - 1) * 13, 11));
    return drawing;
}

std::vector<std::string> overlay(std::vector<std::string> under,
                                 const std::vector<std::string> &over) {
    // The loops follow `under`, so `over` must be at least as large; its '.' lets the lower letter
    // through.
    for (std::size_t y = 0; y < under.size(); ++y)
        for (std::size_t x = 0; x < under[y].size(); ++x)
            if (over[y][x] != '.') under[y][x] = over[y][x];
    return under;
}

long countof(const std::vector<std::string> &picture, char letter) {
    long count = 0;
    for (const std::string &line : picture)
        count += std::count(line.begin(), line.end(), letter);
    return count;
}

TCanvas &RenderFixture::makeview(int width, int height) {
    // Checked before Canvas() below, since a bitmap that already exists would keep its old size.
    EXPECT_FALSE(form->gamescreen.HasCanvas()) << "the bitmap is made once";
    form->gamescreen.SetWidth(width);
    form->gamescreen.SetHeight(height);
    return form->gamescreen.Canvas();
}

TCanvas &RenderFixture::missionview(int cells) {
    screencells = cells;
    return makeview(tilesize * cells, tilesize * cells);
}

std::vector<std::string> RenderFixture::cellpicture(int X, int Y, const Legend &legend) {
    return picture(X, Y, 11, 11, legend);
}

std::vector<std::string> RenderFixture::cellgrid() {
    const TCanvas &canvas = form->gamescreen.Canvas();
    std::vector<std::string> grid;
    // Squares cut off by the edge are left out: 30 pixels at tilesize 11 give two rows.
    for (int top = 0; top + tilesize <= canvas.Height(); top += tilesize) {
        std::string row;
        for (int left = 0; left + tilesize <= canvas.Width(); left += tilesize) {
            const std::vector<std::string> square =
                picture(left, top, tilesize, tilesize, viewlegend);
            // The top-right pixel is the reference because, at tilesize 11, it lies clear of the
            // health bar's columns.
            char letter = square[0][tilesize - 1];
            for (const std::string &line : square)
                for (int x = 0; x < tilesize; ++x)
                    if ((left + x < 2 || left + x > 5) &&
                        line[static_cast<std::size_t>(x)] != letter)
                        letter = '?';
            row += letter;
        }
        grid.push_back(row);
    }
    return grid;
}
