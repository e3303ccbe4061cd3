#pragma once
// A message box wide enough for its caption in the title bar. Only the
// platform and its tests see this file; where a box stands is the shared
// rule's (platform/backend/boxrule.h).
class QMessageBox;
class QString;

namespace qt {

// The width a box needs to show the caption in its title bar, with the
// window's icon and buttons beside it.
int captionwidth(const QString &caption);

// Keeps the box at least captionwidth() wide; call before it is shown.
void fitcaption(QMessageBox &box);

} // namespace qt
