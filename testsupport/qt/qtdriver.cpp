// The test driver on the Qt desktop: real key and mouse events sent to the
// widgets behind the controls.
#include "testsupport/qt/testaccess.h"
#include "testsupport/testdriver.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTest>
#include <QWidget>

namespace {

class PaintWatch : public TestDriver::Watch, public QObject {
  public:
    PaintWatch(QWidget *widget, std::function<void()> painted)
        : widget_(widget), painted_(std::move(painted)) {
        widget_->installEventFilter(this);
    }
    ~PaintWatch() override {
        if (widget_ != nullptr) widget_->removeEventFilter(this);
    }

  private:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint) painted_();
        return false;
    }
    QPointer<QWidget> widget_;
    std::function<void()> painted_;
};

class QtDriver : public TestDriver {
  public:
    bool show(TForm &window) override {
        window.ShowCentred();
        QWidget *widget = qtwidget(window);
        widget->activateWindow();
        QApplication::setActiveWindow(widget);
        return QTest::qWaitForWindowExposed(widget);
    }

    void click(TControl &control) override { QTest::mouseClick(qtwidget(control), Qt::LeftButton); }

    void clickat(TControl &control, int x, int y) override {
        QTest::mouseClick(qtwidget(control), Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
    }

    void key(TControl &control, char key) override {
        QWidget *widget = qtwidget(control);
        switch (key) {
        case keybackspace:
            QTest::keyClick(widget, Qt::Key_Backspace);
            break;
        case keyhome:
            QTest::keyClick(widget, Qt::Key_Home);
            break;
        case keydelete:
            QTest::keyClick(widget, Qt::Key_Delete);
            break;
        default:
            QTest::keyClick(widget, key);
        }
    }

    void quitkey(TControl &control) override {
        QTest::keyClick(qtwidget(control), Qt::Key_Q, Qt::ControlModifier);
    }

    void processevents() override { QCoreApplication::processEvents(); }

    std::unique_ptr<Watch> watchpaints(TControl &control, std::function<void()> painted) override {
        return std::make_unique<PaintWatch>(qtwidget(control), std::move(painted));
    }

    std::string screenreadername(TControl &control) override {
        QAccessibleInterface *described = QAccessible::queryAccessibleInterface(qtwidget(control));
        if (described == nullptr) return {};
        return described->text(QAccessible::Name).toStdString();
    }
};

} // namespace

TestDriver &testdriver() {
    static QtDriver driver;
    return driver;
}
