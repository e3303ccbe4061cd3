#pragma once
// The Qt widgets behind the controls that need behaviour of their own.
// Private to the platform: only its own files and its tests include it.
#include <QFrame>
#include <QMouseEvent>
#include <QWidget>

#include <functional>

class QImage;

namespace qt {

// A widget that raises its click on a left-button release inside it after a
// press inside it.
template <class Base> class Clickable : public Base {
  public:
    explicit Clickable(QWidget *parent) : Base(parent) {}
    std::function<void()> clicked;

  protected:
    void mousePressEvent(QMouseEvent *event) override {
        pressed_ = event->button() == Qt::LeftButton;
    }
    void mouseReleaseEvent(QMouseEvent *event) override {
        const bool click = pressed_ && event->button() == Qt::LeftButton &&
                           this->rect().contains(event->position().toPoint());
        pressed_ = false;
        if (click && clicked) clicked();
    }

  private:
    bool pressed_ = false;
};

class PanelWidget : public Clickable<QFrame> {
  public:
    using Clickable::Clickable;
    QString caption;

  protected:
    void paintEvent(QPaintEvent *event) override;
};

// Shows a bitmap at its own size from the top-left corner. While the bitmap
// covers the whole widget the widget is opaque, so a repaint draws the bitmap
// alone and not the parent's background beneath it first.
class ImageWidget : public Clickable<QWidget> {
  public:
    using Clickable::Clickable;
    void setimage(const QImage *shown);

  protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

  private:
    void updateopaque();
    const QImage *image_ = nullptr;
};

} // namespace qt
