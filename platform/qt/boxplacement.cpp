#include "platform/qt/boxplacement.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace qt {

namespace {

// Pixels a title bar takes beside its caption: the window's icon, three
// buttons and the margins.
constexpr int titlebarroom = 144;

} // namespace

int captionwidth(const QString &caption) {
    const QFontMetrics title(QApplication::font("QMdiSubWindowTitleBar"));
    return title.horizontalAdvance(caption) + titlebarroom;
}

void fitcaption(QMessageBox &box) {
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (grid == nullptr) return;
    grid->addItem(new QSpacerItem(captionwidth(box.windowTitle()), 0, QSizePolicy::Fixed,
                                  QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

} // namespace qt
