#pragma once
// The Qt widgets behind the controls that need behaviour of their own.
// Only the platform sees this file.
#include <QFrame>
#include <QMouseEvent>
#include <QWidget>

#include <functional>

class QImage;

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

class ImageWidget : public Clickable<QWidget> {
  public:
    using Clickable::Clickable;
    const QImage *image = nullptr;

  protected:
    void paintEvent(QPaintEvent *event) override;
};
