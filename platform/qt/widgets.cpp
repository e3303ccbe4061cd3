/*
 * Paints a panel's caption over its frame and an image at its own size, keeping Qt's opaque flag
 * in step with the image and widget sizes.
 */
#include "platform/qt/widgets.h"

#include <QImage>
#include <QPainter>

namespace qt {

void PanelWidget::paintEvent(QPaintEvent *event) {
    QFrame::paintEvent(event);
    if (caption.isEmpty()) return;
    QPainter painter(this);
    painter.drawText(contentsRect(), Qt::AlignCenter, caption);
}

void ImageWidget::setimage(const QImage *shown) {
    // Only the pointer is kept, so the image must outlive its use here; nullptr paints nothing.
    image_ = shown;
    updateopaque();
}

void ImageWidget::resizeEvent(QResizeEvent *event) {
    Clickable::resizeEvent(event);
    updateopaque();
}

void ImageWidget::updateopaque() {
    // A 300 by 200 image covers a 300 by 180 widget, but not one 301 wide, whose last column needs
    // the parent's background.
    const bool covers = image_ != nullptr && !image_->isNull() && image_->width() >= width() &&
                        image_->height() >= height();
    setAttribute(Qt::WA_OpaquePaintEvent, covers);
}

void ImageWidget::paintEvent(QPaintEvent *) {
    if (image_ == nullptr || image_->isNull()) return;
    QPainter painter(this);
    // Nearest neighbour: on a dense display every game pixel stays a crisp
    // square block.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRect(QPoint(0, 0), image_->size()), *image_);
}

} // namespace qt
