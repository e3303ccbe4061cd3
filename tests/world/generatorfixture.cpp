/*
 * Prepares a five-cell view and records the world, the painted view and the number of draws
 * whenever the generator shows a message, so that a test can look back at the stages after
 * generatelevel() returns. A test calls settings() first, since the wall scripts take their length
 * from levelsize, then scripts the draws and runs the generator. The free functions check the
 * placed actors and build expected pictures.
 */
#include "world/generatorfixture.h"

#include "testsupport/levelfixture.h"
#include "world/world.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

std::ostream &operator<<(std::ostream &out, const generationrow &row) {
    return out << row.name;
}

void GeneratorFixture::SetUp() {
    FormFixture::SetUp();
    // A view of five cells.
    missionlayout(5);
    // The state is copied while the box is up, because later stages change the same grid, canvas
    // and view. The size of random.asked() dates the message among the draws.
    messages.onshow = [this](const RecordingMessages::Shown &box) {
        shown.push_back({box.caption, box.text, showlevel(), paintedcells(), viewx, viewy,
                         random.asked().size()});
    };
}

std::vector<std::string> GeneratorFixture::paintedcells() {
    TCanvas &canvas = form->gamescreen.Canvas();
    std::vector<std::string> rows;
    for (int row = 0; row < screencells; ++row) {
        std::string cells;
        for (int column = 0; column < screencells; ++column) {
            // Samples one pixel, 8 right of and 8 below the cell's top left corner.
            const TColor colour = canvas.Pixel(column * tilesize + 8, row * tilesize + 8);
            cells += colour == clGray ? '#' : colour == clSilver ? '.' : ' ';
        }
        rows.push_back(cells);
    }
    return rows;
}

void GeneratorFixture::settings(std::int32_t size, const std::string &walls,
                                const std::string &actorsasked) {
    levelsize = size;
    form->settinglevelwallpercentage.SetText(walls);
    form->settinglevelactors.SetText(actorsasked);
}

void GeneratorFixture::expectrandomwalls(const std::vector<std::string> &rows) {
    // A picture of the wrong size would shift the later draws in the script. The assertion leaves
    // only this helper, so the calling test still goes on.
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(levelsize + 1));
    for (const std::string &row : rows) {
        ASSERT_EQ(row.size(), rows.size());
        for (char c : row)
            random.expect(100, c == '#' ? 0 : 99);
    }
}

void GeneratorFixture::expectnorandomwalls() {
    // Level size 3 has cells 0 to 3 both ways, so this scripts 16 draws.
    for (int cell = 0; cell < (levelsize + 1) * (levelsize + 1); ++cell)
        random.expect(100, 99);
}

std::vector<std::string> GeneratorFixture::texts() const {
    std::vector<std::string> out;
    for (const Shown &s : shown)
        out.push_back(s.text);
    return out;
}

void expectplacedactors() {
    ASSERT_GE(actorcount, 0);
    ASSERT_LE(actorcount, maxactorcount);
    // Id 0 is reset with the others and never placed.
    const TActor &fresh = actors[0];
    for (int id = 1; id <= actorcount; ++id) {
        SCOPED_TRACE("actor " + std::to_string(id));
        const TActor &actor = actors[id];
        EXPECT_NE(actor.present, longfalse);
        // The range checks are fatal because x and y index levelgrid just below.
        ASSERT_GE(actor.x, 1);
        ASSERT_LT(actor.x, levelsize);
        ASSERT_GE(actor.y, 1);
        ASSERT_LT(actor.y, levelsize);
        const TCell &cell = levelgrid[actor.x][actor.y];
        EXPECT_EQ(cell.wall, 0);
        EXPECT_EQ(cell.occupants[0], id);
        for (int slot = 1; slot < occupantslots; ++slot)
            EXPECT_EQ(cell.occupants[slot], 0);
        EXPECT_GE(actor.facing, 1);
        EXPECT_LE(actor.facing, 4);
        EXPECT_GE(actor.helmet, 1);
        EXPECT_LE(actor.helmet, 4);
        EXPECT_GE(actor.team, 1);
        EXPECT_LE(actor.team, 2);
        EXPECT_GE(actor.trait, 0);
        EXPECT_LE(actor.trait, 11);
        // Everything but the drawn fields as the reset left it.
        TActor expected = fresh;
        // The drawn fields are copied into a reset record, so the byte comparison below fails if
        // anything else in the actor differs from record 0.
        expected.present = actor.present;
        expected.x = actor.x;
        expected.y = actor.y;
        expected.facing = actor.facing;
        expected.helmet = actor.helmet;
        expected.team = actor.team;
        expected.trait = actor.trait;
        EXPECT_EQ(std::memcmp(&actor, &expected, sizeof actor), 0);
    }
    for (int id = actorcount + 1; id < actorslots; ++id)
        ASSERT_EQ(actors[id].present, longfalse) << "actor " << id;
}

std::vector<std::string> bordered(std::int32_t size) {
    // Size 2 gives three rows with floor at (1, 1) alone; sizes 0 and 1 are all wall.
    std::vector<std::string> rows(size + 1, std::string(size + 1, '#'));
    for (int y = 1; y < size; ++y)
        for (int x = 1; x < size; ++x)
            rows[y][x] = '.';
    return rows;
}

std::vector<std::string> solid(std::int32_t size) {
    return std::vector<std::string>(size + 1, std::string(size + 1, '#'));
}
