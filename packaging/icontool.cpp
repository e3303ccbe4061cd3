// Draws the program's icon at build time: a creature as the game paints it
// (body facing down, green helmet of grade 3), cut to the square around it
// and scaled by whole pixels, nearest neighbour, to each icon size.
//   quorvexicon OUTDIR NAME   writes OUTDIR/NxN/apps/NAME.png
#include "app/form1.h"
#include "world/world.h"

#include <QApplication>
#include <QDir>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

constexpr int cell = 11;                            // one cell of the view, in pixels
constexpr TColor background = clWhite;              // the fresh canvas; no sprite paints white
constexpr int sizes[] = {16, 32, 48, 64, 128, 256}; // the hicolor sizes installed

// The creature on transparency, one pixel a sprite pixel, cropped square.
QImage creature() {
    TForm1 form;
    form.gamescreen.SetBounds(0, 0, cell, cell);
    form.drawchipchip(dirdown, 0, 0);
    form.drawhelmet(3, clGreen, dirdown, 0, 0);
    const TCanvas &canvas = form.gamescreen.Canvas();

    int left = cell, top = cell, right = -1, bottom = -1;
    for (int y = 0; y < cell; ++y)
        for (int x = 0; x < cell; ++x)
            if (canvas.Pixel(x, y) != background) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    const int side = std::max(right - left, bottom - top) + 1;
    const int offsetx = left - (side - (right - left + 1)) / 2;
    const int offsety = top - (side - (bottom - top + 1)) / 2;

    QImage picture(side, side, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const TColor colour = canvas.Pixel(offsetx + x, offsety + y);
            if (colour != background && colour != TCanvas::clNone)
                picture.setPixel(x, y, pixelword(colour));
        }
    return picture;
}

// The picture scaled by the largest whole factor that fits, centred.
QImage icon(const QImage &picture, int size) {
    const int factor = std::max(1, size / picture.width());
    const QImage scaled = picture.scaled(picture.width() * factor, picture.height() * factor,
                                         Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QImage out(size, size, QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    const int margin = (size - scaled.width()) / 2;
    for (int y = 0; y < scaled.height(); ++y)
        for (int x = 0; x < scaled.width(); ++x)
            out.setPixel(margin + x, margin + y, scaled.pixel(x, y));
    return out;
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: quorvexicon OUTDIR NAME\n");
        return 2;
    }
    QApplication app(argc, argv);
    const QImage picture = creature();
    for (int size : sizes) {
        const QString folder =
            QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[1])).arg(size);
        const QString file = folder + '/' + QString::fromLocal8Bit(argv[2]) + ".png";
        if (!QDir().mkpath(folder) || !icon(picture, size).save(file, "PNG")) {
            std::fprintf(stderr, "quorvexicon: cannot write %s\n", file.toLocal8Bit().constData());
            return 1;
        }
    }
    return 0;
}
