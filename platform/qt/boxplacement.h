#pragma once
// Where a message box stands: beside the picture the program shows, so
// that the picture it announces stays in sight, and wide enough for its
// caption in the title bar. Only the platform and its tests see this file.
#include <QRect>
#include <QSize>

class QMessageBox;
class QString;

// The box moved by the shared rule (platform/boxrule.h).
QRect placebox(const QRect &box, const QRect &picture, const QRect &screen);

// The width a box needs to show the caption in its title bar, with the
// window's icon and buttons beside it.
int captionwidth(const QString &caption);

// The largest picture the program shows, on the desktop; a null rectangle
// when it shows none.
QRect shownpicture();

// Keeps the box at least captionwidth() wide; call before it is shown.
void widenforcaption(QMessageBox &box);
