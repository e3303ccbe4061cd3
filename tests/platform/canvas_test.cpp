/*
 * Checks the drawing surface behind the view's image: when it is made, which pixels a rectangle
 * covers, and what happens outside its bounds. Each test sizes the image before first asking for
 * the canvas, because that request fixes the bitmap's size. Drawn results are read back as rows of
 * letters through the legend.
 */
#include "support/formfixture.h"

#include <gtest/gtest.h>

namespace {

using Canvas = FormFixture;

const std::vector<std::pair<char, TColor>> legend = {{'.', clWhite}, {'R', clRed}, {'B', clNavy}};

TEST_F(Canvas, IsMadeAtTheImageSizeOfTheFirstRequestAndKeepsIt) {
    form->gamescreen.SetWidth(7);
    form->gamescreen.SetHeight(5);
    TCanvas &canvas = form->gamescreen.Canvas();
    form->gamescreen.SetWidth(20);
    EXPECT_EQ(&form->gamescreen.Canvas(), &canvas);
    EXPECT_EQ(canvas.Width(), 7);
    EXPECT_EQ(canvas.Height(), 5);
}

TEST_F(Canvas, RectangleExcludesRightAndBottomEdgesAndClipsSilently) {
    form->gamescreen.SetWidth(7);
    form->gamescreen.SetHeight(5);
    TCanvas &canvas = form->gamescreen.Canvas();
    canvas.Brush.Color = clRed;
    canvas.Pen.Color = clNavy;
    // Covers columns 1 to 4 and rows 1 to 3: a navy border from the pen around a red inside from
    // the brush.
    canvas.Rectangle(1, 1, 5, 4);
    canvas.Brush.Color = canvas.Pen.Color = clRed;
    // Of columns 5 to 11 and rows -3 to 1, only columns 5 and 6 in rows 0 and 1 lie on the 7 by 5
    // bitmap.
    canvas.Rectangle(5, -3, 12, 2);
    EXPECT_EQ(picture(0, 0, 7, 5, legend), (std::vector<std::string>{
                                               ".....RR",
                                               ".BBBBRR",
                                               ".BRRB..",
                                               ".BBBB..",
                                               ".......",
                                           }));
}

TEST_F(Canvas, PixelsBeyondTheBitmapAreDroppedAndReadAsNone) {
    form->gamescreen.SetWidth(3);
    form->gamescreen.SetHeight(3);
    TCanvas &canvas = form->gamescreen.Canvas();
    // One step past each edge, then far outside both ways.
    for (auto [x, y] : {std::pair{-1, 0}, {3, 0}, {0, -1}, {0, 3}, {-100000, 100000}}) {
        canvas.SetPixel(x, y, clRed);
        EXPECT_EQ(canvas.Pixel(x, y), TCanvas::clNone);
    }
    canvas.SetPixel(2, 2, clRed);
    EXPECT_EQ(picture(0, 0, 3, 3, legend), (std::vector<std::string>{"...", "...", "..R"}));
}

TEST_F(Canvas, AnImageOfNoSizeTakesEveryDrawingWithoutEffect) {
    // A width of zero alone is enough to leave no pixels.
    form->gamescreen.SetWidth(0);
    TCanvas &canvas = form->gamescreen.Canvas();
    canvas.Rectangle(0, 0, 10, 10);
    canvas.SetPixel(0, 0, clRed);
    EXPECT_EQ(canvas.Width(), 0);
    EXPECT_EQ(canvas.Pixel(0, 0), TCanvas::clNone);
    form->gamescreen.Refresh();
}

} // namespace
