// The actor sprites against the designer's drawings, pixel for pixel, and
// clipped at the bitmap's edge.
#include "render/renderfixture.h"
#include "render/spritedrawings.h"
#include "world/world.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>

namespace {

// The view is exactly one 11 × 11 cell, so a sprite drawn at (0, 0) fills the bitmap, and
// comparing that cell compares the whole picture, stray pixels included.
class Sprites : public RenderFixture {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        makeview(11, 11);
    }
    // A fresh white bitmap.
    void blank() {
        TCanvas &canvas = form->gamescreen.Canvas();
        // The pen must be white too, because Rectangle outlines with the pen and fills with the
        // brush; another pen colour would leave a frame in the picture.
        canvas.Brush.Color = canvas.Pen.Color = clWhite;
        canvas.Rectangle(0, 0, canvas.Width(), canvas.Height());
    }
};

TEST_F(Sprites, BodyFacesTheWayTheActorLooks) {
    for (std::int32_t facing = dirup; facing <= dirleft; ++facing) {
        SCOPED_TRACE(facing);
        blank();
        form->drawchipchip(facing, 0, 0);
        EXPECT_EQ(cellpicture(0, 0, spritelegend(clNavy)), facingdrawing(bodydrawings, facing));
    }
}

// Grades count from 1 but the array from 0, so grade 4 reads helmetdrawings[3]. The six strings
// belong to rows 1 to 6 of the cell, hence the 1 passed to cellrows.
std::vector<std::string> helmetdrawing(std::int32_t grade, std::int32_t facing) {
    return cellrows(1, facingdrawing(helmetdrawings[grade - 1], facing));
}

TEST_F(Sprites, HelmetByGradeAndFacing) {
    for (std::int32_t grade = 1; grade <= 4; ++grade)
        for (std::int32_t facing = dirup; facing <= dirleft; ++facing) {
            SCOPED_TRACE(testing::Message() << "grade " << grade << " facing " << facing);
            // Wiped for each pair, since a sprite leaves its untouched pixels as they were: grade
            // 3 facing up paints five pixels in row 4, facing right just three, so two would
            // remain.
            blank();
            form->drawhelmet(grade, clNavy, facing, 0, 0);
            EXPECT_EQ(cellpicture(0, 0, spritelegend(clNavy)), helmetdrawing(grade, facing));
        }
}

TEST_F(Sprites, BloodSplash) {
    blank();
    form->drawbloodsplash(0, 0);
    EXPECT_EQ(cellpicture(0, 0, spritelegend(clNavy)), cellrows(8, splashdrawing));
}

// The drawing as it shows when its cell's top-left pixel lies at (X, Y) of
// the 11 × 11 bitmap.
std::vector<std::string> shifted(const std::vector<std::string> &drawing, int X, int Y) {
    std::vector<std::string> seen(11, std::string(11, '.'));
    // Bitmap pixel (x, y) shows drawing pixel (x - X, y - Y): at (5, 6) the drawing's top-left 6 ×
    // 5 pixels remain.
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 11; ++x)
            if (x - X >= 0 && x - X < 11 && y - Y >= 0 && y - Y < 11)
                seen[y][x] = drawing[y - Y][x - X];
    return seen;
}

TEST_F(Sprites, ClippedAtTheBitmapsEdge) {
    // At this position adding even one pixel's offset would overflow 32 bits.
    constexpr std::int32_t far = std::numeric_limits<std::int32_t>::max();
    const struct {
        const char *name;
        std::int32_t X, Y;
    } places[] = {{"above left", -4, -4},
                  {"below right", 5, 6},
                  {"left", -9, 0},
                  {"below", 0, 9},
                  {"wholly beyond", 40, 3},
                  {"at the far end", far, far},
                  {"before the start", -far, 2}};
    const struct {
        const char *name;
        std::function<void(TForm1 &, std::int32_t, std::int32_t)> draw;
        std::vector<std::string> drawing;
    } sprites[] = {
        {"body", [](TForm1 &f, std::int32_t X, std::int32_t Y) { f.drawchipchip(dirdown, X, Y); },
         facingdrawing(bodydrawings, dirdown)},
        {"helmet",
         [](TForm1 &f, std::int32_t X, std::int32_t Y) { f.drawhelmet(4, clNavy, dirright, X, Y); },
         helmetdrawing(4, dirright)},
        {"splash", [](TForm1 &f, std::int32_t X, std::int32_t Y) { f.drawbloodsplash(X, Y); },
         cellrows(8, splashdrawing)},
    };
    for (const auto &place : places)
        for (const auto &sprite : sprites) {
            SCOPED_TRACE(testing::Message() << sprite.name << " " << place.name);
            blank();
            sprite.draw(*form, place.X, place.Y);
            // Decided by comparisons before shifted is called, whose x - X would overflow for X =
            // -far. A near place can still show nothing: the splash at (0, 9) would start in row
            // 17.
            const bool near = place.X > -11 && place.X < 11 && place.Y > -11 && place.Y < 11;
            EXPECT_EQ(cellpicture(0, 0, spritelegend(clNavy)),
                      near ? shifted(sprite.drawing, place.X, place.Y) : cellrows(0, {}));
        }
}

} // namespace
