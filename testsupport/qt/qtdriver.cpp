// The test driver on the Qt desktop: real key and mouse events sent to the
// widgets behind the controls.
#include "testsupport/qt/testaccess.h"
#include "testsupport/testdriver.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <utility>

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

TRect rectof(const QRect &area) {
    return {area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
}

// Looks for an open message box at every turn of the event loop, the box's
// own loop included.
class BoxWatch : public TestDriver::Watch {
  public:
    explicit BoxWatch(std::function<void(const TestDriver::Box &)> opened)
        : opened_(std::move(opened)) {
        timer_.callOnTimeout([this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            opened_({box->windowTitle().toStdString(), box->text().toStdString(),
                     rectof(box->frameGeometry()), box->isModal()});
            if (box->isVisible()) box->close();
        });
        timer_.start(0);
    }

  private:
    std::function<void(const TestDriver::Box &)> opened_;
    QTimer timer_;
};

Qt::MouseButton qtbutton(TestDriver::button button) {
    return button == TestDriver::button::left ? Qt::LeftButton : Qt::RightButton;
}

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

    void press(TControl &control, button pressed, int x, int y) override {
        QTest::mousePress(qtwidget(control), qtbutton(pressed), Qt::NoModifier, QPoint(x, y));
    }

    void release(TControl &control, button released, int x, int y) override {
        QTest::mouseRelease(qtwidget(control), qtbutton(released), Qt::NoModifier, QPoint(x, y));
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
        case keytab:
            QTest::keyClick(widget, Qt::Key_Tab);
            break;
        default:
            QTest::keyClick(widget, key);
        }
    }

    void quitkey(TControl &control) override {
        QTest::keyClick(qtwidget(control), Qt::Key_Q, Qt::ControlModifier);
    }

    void processevents() override { QCoreApplication::processEvents(); }

    TRect desktoparea() override {
        return rectof(QGuiApplication::primaryScreen()->availableGeometry());
    }

    bool onscreen(const TControl &control) override { return qtwidget(control)->isVisible(); }

    bool showsat(const TForm &window, const TControl &control, int x, int y) override {
        return qtwidget(window)->childAt(x, y) == qtwidget(control);
    }

    bool framed(const TForm &window) override {
        return !(qtwidget(window)->windowFlags() & Qt::FramelessWindowHint);
    }

    TCursor pointer(TControl &control) override {
        const bool hand = qtwidget(control)->cursor().shape() == Qt::PointingHandCursor;
        return hand ? crHandPoint : crDefault;
    }

    std::unique_ptr<Watch> watchboxes(std::function<void(const Box &)> opened) override {
        return std::make_unique<BoxWatch>(std::move(opened));
    }

    bool quitkeyinbox() override {
        QWidget *box = QApplication::activeModalWidget();
        if (box == nullptr) return false;
        QTest::keyClick(box, Qt::Key_Q, Qt::ControlModifier);
        return !box->isVisible();
    }

    std::unique_ptr<Watch> watchpaints(TControl &control, std::function<void()> painted) override {
        return std::make_unique<PaintWatch>(qtwidget(control), std::move(painted));
    }
};

} // namespace

TestDriver &testdriver() {
    static QtDriver driver;
    return driver;
}
