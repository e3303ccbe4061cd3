// Draws the program's icon at build time for the Linux desktop: the
// creature of iconpicture.h at each hicolor size, as PNG files.
//   quorvexicon OUTDIR NAME   writes OUTDIR/NxN/apps/NAME.png
#include "packaging/iconpicture.h"

#include <QDir>
#include <QImage>
#include <QString>

#include <cstdio>

namespace {

constexpr int sizes[] = {16, 32, 48, 64, 128, 256}; // the hicolor sizes installed
constexpr int dotspermeter = 3780;                  // 96 dots an inch

} // namespace

int main(int argc, char **argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: quorvexicon OUTDIR NAME\n");
        return 2;
    }
    for (int size : sizes) {
        const QString folder =
            QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[1])).arg(size);
        const QString file = folder + '/' + QString::fromLocal8Bit(argv[2]) + ".png";
        const std::vector<std::uint32_t> pixels = iconpixels(size);
        QImage icon(reinterpret_cast<const uchar *>(pixels.data()), size, size, size * 4,
                    QImage::Format_ARGB32);
        icon.setDotsPerMeterX(dotspermeter);
        icon.setDotsPerMeterY(dotspermeter);
        if (!QDir().mkpath(folder) || !icon.save(file, "PNG")) {
            std::fprintf(stderr, "quorvexicon: cannot write %s\n", file.toLocal8Bit().constData());
            return 1;
        }
    }
    return 0;
}
