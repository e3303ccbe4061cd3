#include "platform/qt/boxplacement.h"

#include "platform/boxrule.h"
#include "platform/qt/widgets.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace {

// Pixels a title bar takes beside its caption: the window's icon, three
// buttons and the margins.
constexpr int titlebarroom = 144;

TRect rectof(const QRect &rect) {
    return {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

} // namespace

QRect placebox(const QRect &box, const QRect &picture, const QRect &screen) {
    const TRect placed = placeboxrect(rectof(box), rectof(picture), rectof(screen));
    return {placed.Left, placed.Top, placed.Width(), placed.Height()};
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
