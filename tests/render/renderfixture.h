#pragma once
// A window whose view bitmap the test sizes itself, and the view read back
// as ASCII: single cells in the letters of the sprite drawings, the whole
// view one letter a cell.
#include "support/formfixture.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

using Legend = std::vector<std::pair<char, TColor>>;

// Sprites drawn on a fresh bitmap: '.' untouched (white), Y yellow, k black,
// C the helmet colour passed, R red.
Legend spritelegend(TColor helmet);
// The painted view: '.' floor, '#' wall, k black (also beyond the level),
// Y yellow, C green (team 1), R red, w white, m maroon.
extern const Legend viewlegend;

// One cell's 11 rows with the rows given from row `first` down and the rest
// untouched.
std::vector<std::string> cellrows(int first, const std::vector<std::string> &rows);

// Drawings laid side by side, facing 1 (up) to 4 (left), 13 characters
// apart: the one for this facing.
std::vector<std::string> facingdrawing(const std::vector<std::string> &drawings,
                                       std::int32_t facing);

// The drawing `over` laid on `under`: its written pixels replace those
// beneath, as a picture painted over another.
std::vector<std::string> overlay(std::vector<std::string> under,
                                 const std::vector<std::string> &over);

// How many pixels of a picture show this letter.
long countof(const std::vector<std::string> &picture, char letter);

class RenderFixture : public FormFixture {
  protected:
    // The view's bitmap, made at this size (it keeps the size it is made at).
    TCanvas &makeview(int width, int height);
    // The view of the mission layout: `cells` cells of tilesize pixels square.
    TCanvas &missionview(int cells);
    // The cell whose top-left pixel is (X, Y), 11 × 11 pixels.
    std::vector<std::string> cellpicture(int X, int Y, const Legend &legend);
    // One letter a view cell of tilesize pixels square, '?' for a square that
    // is not of one colour. The health bar's columns 2 … 5 are not looked at.
    std::vector<std::string> cellgrid();
};
