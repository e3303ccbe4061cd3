// A bare opaque top-level widget whose paint event draws its bitmap as the
// game's view does: one drawImage, no smoothing.
#include "bench/floors.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

namespace {

class OpaqueWidget : public QWidget {
  public:
    explicit OpaqueWidget(const QImage &image)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), image_(image) {
        // Tells Qt that paintEvent covers every pixel, so no background is filled first and added
        // to the floor's time.
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(image.size());
    }

  protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(QRect(QPoint(0, 0), image_.size()), image_);
    }

  private:
    const QImage &image_;
};

} // namespace

// The image must stay declared before the widget, which keeps a reference to it: members are built
// in order and destroyed in reverse.
struct BareView::Parts {
    QImage image;
    OpaqueWidget widget{image};
};

BareView::BareView(int width, int height) : parts_(std::make_unique<Parts>()) {
    parts_->image = QImage(width, height, QImage::Format_RGB32);
    parts_->widget.resize(width, height);
    parts_->widget.show();
    QApplication::processEvents();
}

// Defaulted here, where Parts is complete, as unique_ptr needs to delete it.
BareView::~BareView() = default;

void BareView::frame() {
    memsetbits(parts_->image.bits(), static_cast<std::size_t>(parts_->image.sizeInBytes()));
    // repaint() paints before it returns, whereas update() would only queue the paint and leave it
    // out of the timed frame.
    parts_->widget.repaint();
}

const char *BareView::described() {
    return "`memset` + repaint of a bare opaque widget of the same size";
}
