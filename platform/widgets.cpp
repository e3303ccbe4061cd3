#include "platform/widgets.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

void ClickTracker::press(QMouseEvent *event) { pressed_ = event->button() == Qt::LeftButton; }

void ClickTracker::release(QMouseEvent *event, const QWidget &widget,
                           const std::function<void()> &click) {
    const bool inside = widget.rect().contains(event->position().toPoint());
    const bool wasleft = pressed_ && event->button() == Qt::LeftButton;
    pressed_ = false;
    if (wasleft && inside && click) click();
}

PanelWidget::PanelWidget(QWidget *parent) : QFrame(parent) {}

void PanelWidget::paintEvent(QPaintEvent *event) {
    QFrame::paintEvent(event);
    if (caption.isEmpty()) return;
    QPainter painter(this);
    painter.drawText(contentsRect(), Qt::AlignCenter, caption);
}

void PanelWidget::mousePressEvent(QMouseEvent *event) { tracker_.press(event); }

void PanelWidget::mouseReleaseEvent(QMouseEvent *event) {
    tracker_.release(event, *this, clicked);
}

ImageWidget::ImageWidget(QWidget *parent) : QWidget(parent) {}

void ImageWidget::paintEvent(QPaintEvent *) {
    if (image == nullptr || image->isNull()) return;
    QPainter painter(this);
    // Nearest neighbour: on a dense display every game pixel stays a crisp
    // square block.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRect(QPoint(0, 0), image->size()), *image);
}

void ImageWidget::mousePressEvent(QMouseEvent *event) { tracker_.press(event); }

void ImageWidget::mouseReleaseEvent(QMouseEvent *event) {
    tracker_.release(event, *this, clicked);
}
