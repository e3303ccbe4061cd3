#pragma once
// Where a message box stands: beside the picture the program shows, so
// that the picture it announces stays in sight, and wide enough for its
// caption in the title bar. Only the platform and its tests see this file.
#include <QRect>
#include <QSize>

class QMessageBox;
class QString;

// A box (its geometry as proposed) moved beside the picture: its left edge
// just right of the picture, or else its right edge just left of it, top
// edges level. A box beside which neither side has room, or one with no
// picture (a null rectangle), stays where it is proposed. Then it is moved
// the least that keeps it on the screen (top-left first when larger than it).
QRect placebox(const QRect &box, const QRect &picture, const QRect &screen);

// The width a box needs to show the caption in its title bar, with the
// window's icon and buttons beside it.
int captionwidth(const QString &caption);

// The largest picture the program shows, on the desktop; a null rectangle
// when it shows none.
QRect shownpicture();

// Keeps the box at least captionwidth() wide; call before it is shown.
void widenforcaption(QMessageBox &box);
