// The test driver on the Qt desktop: real key and mouse events sent to the
// widgets behind the controls.
#include "platform/application.h"
#include "testsupport/qt/testaccess.h"
#include "testsupport/testdriver.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <cctype>
#include <cstdlib>
#include <string>
#include <utility>

namespace {

// The Qt key and the text of a keystroke at the focus. A character key is
// the key of its (upper-case) ASCII code, as Qt numbers the printable keys.
std::pair<Qt::Key, QString> qtkeyof(testkey key, const std::string &typed) {
    switch (key) {
    case testkey::character:
        if (typed.size() == 1 && typed[0] >= ' ' && typed[0] <= '~')
            return {static_cast<Qt::Key>(std::toupper(static_cast<unsigned char>(typed[0]))),
                    QString::fromUtf8(typed.c_str())};
        break;
    case testkey::textonly:
        break;
    case testkey::backspace:
        return {Qt::Key_Backspace, QStringLiteral("\b")};
    case testkey::deletekey:
        return {Qt::Key_Delete, QString()};
    case testkey::home:
        return {Qt::Key_Home, QString()};
    case testkey::enter:
        return {Qt::Key_Return, QStringLiteral("\r")};
    case testkey::escape:
        return {Qt::Key_Escape, QString()};
    case testkey::tab:
        return {Qt::Key_Tab, QStringLiteral("\t")};
    }
    return {Qt::Key_unknown, QString::fromUtf8(typed.c_str())};
}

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

// Qt's application object, ended before the program's globals are.
struct QtConnection : DesktopConnection {
    QtConnection(int &argc, char **argv) : qt(argc, argv) {}
    QApplication qt;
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
        const testkey pressed = testkeyof(key);
        if (pressed == testkey::character)
            QTest::keyClick(widget, key);
        else
            QTest::keyClick(widget, qtkeyof(pressed, {}).first);
    }

    void keyatfocus(TForm &window, testkey key, const std::string &typed) override {
        QWidget *focus = QApplication::focusWidget();
        QWidget *target = focus != nullptr ? focus : qtwidget(window);
        const auto [code, text] = qtkeyof(key, typed);
        const Qt::KeyboardModifiers shift = typed.size() == 1 && typed[0] >= 'A' && typed[0] <= 'Z'
                                                ? Qt::ShiftModifier
                                                : Qt::NoModifier;
        QTest::sendKeyEvent(QTest::Click, target, code, text, shift);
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

std::unique_ptr<DesktopConnection> opendesktop(int &argc, char **argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    auto connection = std::make_unique<QtConnection>(argc, argv);
    // The application object takes the connection as it is and adds the
    // Quit key.
    Application.Initialize(argc, argv);
    return connection;
}
