#include "bench/floors.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

int memsetturn = 0;

void memsetbits(void *first, std::size_t bytes) {
    std::memset(first, ++memsetturn % 2 == 0 ? 0x00 : 0xFF, bytes);
    benchmark::ClobberMemory();
}

class OpaqueWidget : public QWidget {
  public:
    explicit OpaqueWidget(const QImage &image)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), image_(image) {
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

void memsetfloor(TCanvas &canvas) {
    if (canvas.Width() <= 0 || canvas.Height() <= 0) return;
    const auto *first = reinterpret_cast<const char *>(canvas.ScanLine(0));
    const auto *end =
        reinterpret_cast<const char *>(canvas.ScanLine(canvas.Height() - 1) + canvas.Width());
    memsetbits(canvas.ScanLine(0), static_cast<std::size_t>(end - first));
}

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

BareView::~BareView() = default;

void BareView::frame() {
    memsetbits(parts_->image.bits(), static_cast<std::size_t>(parts_->image.sizeInBytes()));
    parts_->widget.repaint();
}
