#pragma once
// The Qt widgets behind the controls that need behaviour of their own.
// Only the platform sees this file.
#include <QFrame>
#include <QWidget>

#include <functional>

class QImage;

// Raises its click on a release inside the widget after a press inside it.
class ClickTracker {
  public:
    void press(QMouseEvent *event);
    void release(QMouseEvent *event, const QWidget &widget, const std::function<void()> &click);

  private:
    bool pressed_ = false;
};

class PanelWidget : public QFrame {
    Q_OBJECT
  public:
    explicit PanelWidget(QWidget *parent);
    QString caption;
    std::function<void()> clicked;

  protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

  private:
    ClickTracker tracker_;
};

class ImageWidget : public QWidget {
    Q_OBJECT
  public:
    explicit ImageWidget(QWidget *parent);
    const QImage *image = nullptr;
    std::function<void()> clicked;

  protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

  private:
    ClickTracker tracker_;
};
