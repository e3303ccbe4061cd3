// The test driver on the Qt desktop: real key and mouse events sent to the
// widgets behind the controls.
#include "platform/application.h"
#include "platform/qt/qtrect.h"
#include "testsupport/qt/testaccess.h"
#include "testsupport/testdriver.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QMouseEvent>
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

using namespace qt;

namespace {

// The Qt key of each named key and the character it types, 0 for none.
struct qtkey {
    testkey key;
    Qt::Key code;
    char typed;
};
constexpr qtkey namedkeys[] = {
    {testkey::backspace, Qt::Key_Backspace, '\b'},
    {testkey::deletekey, Qt::Key_Delete, 0},
    {testkey::home, Qt::Key_Home, 0},
    {testkey::enter, Qt::Key_Return, '\r'},
    {testkey::escape, Qt::Key_Escape, 0},
    {testkey::tab, Qt::Key_Tab, '\t'},
};

// The Qt key of a key and the text it types. A character key is the key of
// its (upper-case) ASCII code, as Qt numbers the printable keys; text
// without a key of its own comes with none.
std::pair<Qt::Key, QString> qtkeyof(testkey key, const std::string &typed) {
    for (const qtkey &named : namedkeys)
        if (named.key == key)
            return {named.code,
                    named.typed != 0 ? QString(QChar::fromLatin1(named.typed)) : QString()};
    const QString text = QString::fromUtf8(typed.c_str());
    if (key == testkey::character && typed.size() == 1 && typed[0] >= ' ' && typed[0] <= '~')
        return {static_cast<Qt::Key>(std::toupper(static_cast<unsigned char>(typed[0]))), text};
    return {Qt::Key_unknown, text};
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

// Qt's application object, ended before the program's globals are, and
// after the program's desktop object made over it.
struct QtConnection : DesktopConnection {
    QtConnection(int &argc, char **argv) : qt(argc, argv) {}
    ~QtConnection() override { Application.Finish(); }
    QApplication qt;
};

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

// A mouse button pressed or released at (x, y) of the widget, through the
// application's notify as the desktop's own would come. Made here rather
// than by Qt's test events, which read the point (0, 0) as the widget's
// centre: (0, 0) is the top left pixel here, as on every desktop.
void sendmouse(QWidget *widget, QEvent::Type type, TestDriver::button button, int x, int y) {
    const QPointF at(x, y);
    const Qt::MouseButton changed = qtbutton(button);
    QMouseEvent event(type, at, at, QPointF(widget->mapToGlobal(QPoint(x, y))), changed,
                      type == QEvent::MouseButtonPress ? changed : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// A key pressed and released in the widget, with Qt's own key events for
// the modifiers held pressed before it and released after it. Through the
// application's notify, so its event filters (the Quit key's among them)
// see the key before the widget does.
void sendkey(QWidget *widget, const keypress &pressed) {
    const auto [code, text] = qtkeyof(pressed.key, pressed.typed);
    Qt::KeyboardModifiers modifiers;
    modifiers.setFlag(Qt::ShiftModifier, holds(pressed.modifiers, held::shift));
    modifiers.setFlag(Qt::ControlModifier, holds(pressed.modifiers, held::control));
    QTest::sendKeyEvent(QTest::Click, widget, code, text, modifiers);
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

    void press(TControl &control, button pressed, int x, int y) override {
        sendmouse(qtwidget(control), QEvent::MouseButtonPress, pressed, x, y);
    }

    void release(TControl &control, button released, int x, int y) override {
        sendmouse(qtwidget(control), QEvent::MouseButtonRelease, released, x, y);
    }

    void key(TControl &control, const keypress &pressed) override {
        sendkey(qtwidget(control), pressed);
    }

    void keyatfocus(TForm &window, const keypress &pressed) override {
        QWidget *focus = QApplication::focusWidget();
        sendkey(focus != nullptr ? focus : qtwidget(window), pressed);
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
        sendkey(box, quitkeypress);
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
    std::string screenreaderdescription(TControl &control) override {
        QAccessibleInterface *described = QAccessible::queryAccessibleInterface(qtwidget(control));
        if (described == nullptr) return {};
        return described->text(QAccessible::Description).toStdString();
    }
};

} // namespace

TestDriver &testdriver() {
    static QtDriver driver;
    return driver;
}

// Qt's headless mode is its offscreen platform: taken unless
// QT_QPA_PLATFORM names another (xcb for a look at the windows).
std::unique_ptr<DesktopConnection> opendesktop(int &argc, char **argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    auto connection = std::make_unique<QtConnection>(argc, argv);
    // The application object makes its desktop object over this
    // application, with the Quit key.
    Application.Initialize(argc, argv);
    return connection;
}
