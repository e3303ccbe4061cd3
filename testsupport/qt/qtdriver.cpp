// The test driver on the Qt desktop: real key and mouse events sent to the
// widgets behind the controls.
#include "platform/application.h"
#include "testsupport/qt/testaccess.h"
#include "testsupport/testdriver.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTest>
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
