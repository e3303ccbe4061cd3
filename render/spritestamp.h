#pragma once
// An actor's whole picture made ready once: the body, the helmet and the
// mark of one facing, helmet grade, team colour and trait painted from their
// runs into an 11 × 11 block of pixel words, and then laid onto the view
// with at most three four-pixel stores a row instead of run after run.
#include "platform/canvas.h"
#include "render/spriterun.h"
#include "render/sprites.h"
#include "world/world.h"

#include <cstdint>

struct spritestamp {
    // Rows top … bottom − 1 hold the picture's pixels.
    std::int32_t top = 0, bottom = 0;
    // The columns of the four-pixel stores that cover every column holding
    // a pixel, left to right; they may overlap.
    std::int32_t stores = 0, columns[3] = {};
    // The cell's pixel words; 0, which no pixel word is, where the picture
    // leaves the cell as it is.
    std::uint32_t words[spritecell][spritecell];
    // The picture already laid over a cell of one colour (a square, before
    // any other picture), for the two colours last asked for: the pixel
    // word of each (0 for none yet) and the pixels the stores write.
    std::uint32_t under[2] = {};
    std::uint32_t laid[2][spritecell][spritecell];
};

// Lays the stamp onto the bitmap at the cell whose top-left pixel is
// (X, Y); the cell's spritecell × spritecell pixels must lie inside it.
void laystamp(TCanvas &canvas, const spritestamp &stamp, std::int32_t X, std::int32_t Y);
// The same where those pixels are all the pixel word `under`, as a square
// is before any picture is laid on it: the stores write the pixels made for
// that colour, with no need to read what lies under them.
void laystampover(TCanvas &canvas, spritestamp &stamp, std::uint32_t under, std::int32_t X,
                  std::int32_t Y);

// The pictures of the actors, each made on its first use and kept while the
// team colours it was painted in stay the same.
class stampbook {
  public:
    // The picture of this actor as the view paints it, or nullptr when it
    // shows nothing (not present, neither alive nor dead).
    spritestamp *picture(const TActor &actor);

  private:
    // Facings 1 … 4, and 0 for any other, which shows no face.
    static constexpr int facings = 5;
    // No helmet, then one slot per team colour for each helmet grade that
    // looks different.
    static constexpr int helmets = 1 + 3 * helmetgrades;
    struct made {
        bool ready = false;
        spritestamp stamp;
    };
    made living_[facings][helmets][2];
    made splash_;
    TColor colours_[3] = {};
};
