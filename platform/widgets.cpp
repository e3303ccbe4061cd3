#include "platform/widgets.h"

#include <QImage>
#include <QPainter>

void PanelWidget::paintEvent(QPaintEvent *event) {
    QFrame::paintEvent(event);
    if (caption.isEmpty()) return;
    QPainter painter(this);
    painter.drawText(contentsRect(), Qt::AlignCenter, caption);
}

void ImageWidget::paintEvent(QPaintEvent *) {
    if (image == nullptr || image->isNull()) return;
    QPainter painter(this);
    // Nearest neighbour: on a dense display every game pixel stays a crisp
    // square block.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRect(QPoint(0, 0), image->size()), *image);
}
