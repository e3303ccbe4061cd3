#include "platform/qt/boxplacement.h"

#include "platform/qt/widgets.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

#include <algorithm>

namespace {

// Pixels between the picture and the box, room for the box's frame.
constexpr int boxgap = 8;

// Pixels a title bar takes beside its caption: the window's icon, three
// buttons and the margins.
constexpr int titlebarroom = 144;

int clampedleft(int left, int width, const QRect &screen) {
    return std::max(screen.left(), std::min(left, screen.right() + 1 - width));
}

int clampedtop(int top, int height, const QRect &screen) {
    return std::max(screen.top(), std::min(top, screen.bottom() + 1 - height));
}

} // namespace

QRect placebox(const QRect &box, const QRect &picture, const QRect &screen) {
    QRect placed = box;
    if (!picture.isNull()) {
        const int right = picture.right() + 1 + boxgap;
        const int left = picture.left() - boxgap - box.width();
        if (right + box.width() <= screen.right() + 1)
            placed.moveTo(right, picture.top());
        else if (left >= screen.left())
            placed.moveTo(left, picture.top());
    }
    placed.moveTo(clampedleft(placed.left(), placed.width(), screen),
                  clampedtop(placed.top(), placed.height(), screen));
    return placed;
}

int captionwidth(const QString &caption) {
    const QFontMetrics title(QApplication::font("QMdiSubWindowTitleBar"));
    return title.horizontalAdvance(caption) + titlebarroom;
}

QRect shownpicture() {
    QRect largest;
    QWidgetList widgets;
    for (const QWidget *window : QApplication::topLevelWidgets())
        widgets += window->findChildren<QWidget *>();
    for (const QWidget *child : widgets) {
        if (dynamic_cast<const ImageWidget *>(child) == nullptr || !child->isVisible()) continue;
        const QRect shown(child->mapToGlobal(QPoint(0, 0)), child->size());
        if (largest.isNull() || shown.width() * shown.height() > largest.width() * largest.height())
            largest = shown;
    }
    return largest;
}

void widenforcaption(QMessageBox &box) {
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (grid == nullptr) return;
    grid->addItem(new QSpacerItem(captionwidth(box.windowTitle()), 0, QSizePolicy::Fixed,
                                  QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}
