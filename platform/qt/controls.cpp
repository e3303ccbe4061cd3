// The Qt 6 Widgets backend (Linux and other Unix desktops): each control a
// widget, showing what the shared controls keep (platform/backend/backend.h).
// Where Qt differs from the other desktops is said in docs/code.md.
#include "platform/controls.h"

#include "platform/backend/backend.h"
#include "platform/backend/entries.h"
#include "platform/qt/controlhandle.h"
#include "platform/qt/qtrect.h"
#include "platform/qt/widgets.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>

using namespace qt;

namespace {

// The two system colours come from the widget's palette and must be told apart before the bytes
// are split. Any other colour holds red in its lowest byte, then green, then blue: 0x0000FF is
// pure red.
QColor qcolour(TColor colour, const QWidget &widget) {
    if (colour == clBtnFace) return widget.palette().color(QPalette::Button);
    if (colour == clWindowText) return widget.palette().color(QPalette::WindowText);
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

// A label that names a field reads '&' as its key mark: a shown '&' is
// written twice.
QString labeltext(const QLabel &label, const QString &shown) {
    // Without a buddy QLabel shows '&' as it stands, so doubling it would show two.
    if (label.buddy() == nullptr) return shown;
    QString text = shown;
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// Hands the Tab key, with or without Shift, to the layer's walk of the tab
// order before Qt's own focus chain sees it.
class TabWatch : public QObject {
  public:
    // As a child of the watched widget the filter is deleted with it. It keeps only a reference to
    // the handle, which therefore has to outlive the widget; destroycontrol deletes in that order.
    TabWatch(QWidget &watched, const TControlHandle &control) : QObject(&watched), at_(control) {
        watched.installEventFilter(this);
    }

  protected:
    // Returning true swallows the key. When presstab finds no walk to make it returns false, and
    // the key goes on to Qt.
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto *key = static_cast<const QKeyEvent *>(event);
        if ((key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0)
            return false;
        // Qt usually reports Shift+Tab as Backtab; a plain Tab with the Shift modifier is taken as
        // backwards too.
        if (key->key() == Qt::Key_Backtab) return presstab(at_, true);
        if (key->key() != Qt::Key_Tab) return false;
        return presstab(at_, (key->modifiers() & Qt::ShiftModifier) != 0);
    }

  private:
    const TControlHandle &at_;
};

// Sets a palette role for every state, the disabled one included.
void setrole(QWidget &widget, QPalette::ColorRole role, const QColor &colour) {
    // palette() gives the widget's palette to read only, so a copy is changed and set back.
    QPalette palette = widget.palette();
    palette.setColor(QPalette::All, role, colour);
    palette.setColor(QPalette::Disabled, role, colour);
    widget.setPalette(palette);
}

} // namespace

// ---- making and ending

namespace {

QWidget *makewidget(controlkind kind, QWidget *parent) {
    switch (kind) {
    case controlkind::window:
        return new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint);
    case controlkind::panel: {
        auto *panel = new PanelWidget(parent);
        panel->setFocusPolicy(Qt::NoFocus);
        return panel;
    }
    case controlkind::label: {
        auto *label = new QLabel(parent);
        label->setFocusPolicy(Qt::NoFocus);
        // Puts the label beneath the siblings made before it, so that it cannot cover them where
        // they overlap.
        label->lower();
        return label;
    }
    case controlkind::edit:
        return new QLineEdit(parent);
    case controlkind::memo: {
        auto *memo = new QPlainTextEdit(parent);
        memo->setReadOnly(true);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        memo->setLineWrapMode(QPlainTextEdit::NoWrap);
        memo->setFocusPolicy(Qt::NoFocus);
        return memo;
    }
    case controlkind::image:
        return new ImageWidget(parent);
    }
    return nullptr;
}

} // namespace

// The callbacks keep the handle's address, which stays the same because a handle cannot be copied.
// They lead what the player does back to the shared code in entries.h, which finds the control by
// that address.
TControlHandle *makecontrol(controlkind kind, TControlHandle *parent) {
    auto *handle =
        new TControlHandle(makewidget(kind, parent != nullptr ? parent->widget : nullptr));
    QWidget *widget = handle->widget;
    if (auto *panel = dynamic_cast<PanelWidget *>(widget))
        panel->clicked = [handle] { controlclicked(*handle); };
    else if (auto *image = dynamic_cast<ImageWidget *>(widget))
        image->clicked = [handle] { controlclicked(*handle); };
    else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        // textChanged, unlike textEdited, also fires when the program sets the text; fieldtyped
        // ignores a report that matches the text it keeps.
        QObject::connect(edit, &QLineEdit::textChanged, edit, [handle](const QString &text) {
            fieldtyped(*handle, text.toStdString());
        });
        QObject::connect(edit, &QLineEdit::returnPressed, edit, [handle] { pressreturn(*handle); });
    }
    // The window is watched as well as the fields, so that Tab still enters the tab order when no
    // field has the keyboard.
    if (kind == controlkind::window || kind == controlkind::edit) new TabWatch(*widget, *handle);
    return handle;
}

void destroycontrol(TControlHandle *control) {
    // The widget goes first: its destroyed signal writes to the handle, which must still exist. If
    // Qt already deleted the widget with its parent, the pointer is null and this delete does
    // nothing.
    delete control->widget;
    delete control;
}

// ---- what the controls keep, shown

void placecontrol(TControlHandle &control, int left, int top, int width, int height) {
    control.widget->move(left, top);
    control.widget->resize(width, height);
}

void showcontrol(TControlHandle &control, bool visible) {
    control.widget->setVisible(visible);
}

void enablecontrol(TControlHandle &control, bool enabled) {
    control.widget->setEnabled(enabled);
}

void showcursor(TControlHandle &control, TCursor cursor) {
    // unsetCursor lets the widget show its parent's cursor again, where setting an arrow would
    // override it.
    if (cursor == crHandPoint)
        control.widget->setCursor(Qt::PointingHandCursor);
    else
        control.widget->unsetCursor();
}

void showcolour(TControlHandle &control, TColor colour) {
    QWidget &widget = *control.widget;
    // Without this a plain child widget does not paint its Window colour, and the parent's
    // background shows through.
    widget.setAutoFillBackground(true);
    setrole(widget, QPalette::Window, qcolour(colour, widget));
    // A text panel (the log) shows its text on its base colour.
    if (qobject_cast<QPlainTextEdit *>(&widget) != nullptr)
        setrole(widget, QPalette::Base, qcolour(colour, widget));
}

void showfont(TControlHandle &control, const std::string &name, int height, TColor colour) {
    QWidget &widget = *control.widget;
    QFont font = widget.font();
    font.setFamilies({QString::fromStdString(name), QStringLiteral("Sans Serif")});
    font.setStyleHint(QFont::SansSerif);
    // Either sign gives the same pixel size, -13 and 13 both 13 pixels; 0 keeps the present size,
    // as QFont accepts only sizes above 0.
    if (height < 0)
        font.setPixelSize(-height);
    else if (height > 0)
        font.setPixelSize(height);
    widget.setFont(font);
    // Labels draw with WindowText, fields and the memo with Text, so both roles are set.
    setrole(widget, QPalette::WindowText, qcolour(colour, widget));
    setrole(widget, QPalette::Text, qcolour(colour, widget));
}

void namecontrol(TControlHandle &control, const std::string &name) {
    control.widget->setAccessibleName(QString::fromStdString(name));
}

// Qt tells the reader of a change itself.
void describecontrol(TControlHandle &control, const std::string &description) {
    control.widget->setAccessibleDescription(QString::fromStdString(description));
}

void showborder(TControlHandle &control, bool border) {
    QWidget *widget = control.widget;
    if (auto *panel = dynamic_cast<PanelWidget *>(widget)) {
        panel->setFrameStyle(border ? QFrame::Panel | QFrame::Raised : QFrame::NoFrame);
        panel->setLineWidth(1);
    } else if (auto *edit = qobject_cast<QLineEdit *>(widget))
        edit->setFrame(border);
    else if (auto *memo = qobject_cast<QPlainTextEdit *>(widget))
        memo->setFrameShape(border ? QFrame::StyledPanel : QFrame::NoFrame);
}

// Returns the width in pixels that the caption needs: a label's own size hint, taken after the new
// text is set, or else the advance of the text in the widget's font.
int showcaption(TControlHandle &control, const std::string &shown) {
    QWidget *widget = control.widget;
    const QString text = QString::fromStdString(shown);
    if (widget->isWindow())
        widget->setWindowTitle(text);
    else if (auto *label = qobject_cast<QLabel *>(widget)) {
        label->setText(labeltext(*label, text));
        return label->sizeHint().width();
    } else if (auto *panel = dynamic_cast<PanelWidget *>(widget)) {
        panel->caption = text;
        // Assigning the caption tells Qt nothing, so a repaint is asked for here.
        panel->update();
    }
    return widget->fontMetrics().horizontalAdvance(text);
}

void labelfield(TControlHandle &label, TControlHandle &field) {
    auto *shownlabel = static_cast<QLabel *>(label.widget);
    // Only the first buddy changes how '&' is read, so only then is the text rewritten: "A & B"
    // becomes "A && B". On a later call the text is doubled already, and the null string leaves it
    // alone.
    const QString shown = shownlabel->buddy() == nullptr ? shownlabel->text() : QString();
    shownlabel->setBuddy(field.widget);
    if (!shown.isNull()) shownlabel->setText(labeltext(*shownlabel, shown));
}

// The field reports the change it makes; the layer knows the text already.
void showtext(TControlHandle &field, const std::string &text) {
    static_cast<QLineEdit *>(field.widget)->setText(QString::fromStdString(text));
}

void showreadonly(TControlHandle &field, bool readonly) {
    static_cast<QLineEdit *>(field.widget)->setReadOnly(readonly);
}

void selecttext(TControlHandle &field) {
    // The cast is unchecked, so the handle must be an edit's; presstab passes it the fields of the
    // tab order.
    static_cast<QLineEdit *>(field.widget)->selectAll();
}

void showline(TControlHandle &memo, const std::string &line, bool) {
    auto *text = static_cast<QPlainTextEdit *>(memo.widget);
    text->appendPlainText(QString::fromStdString(line));
    QScrollBar *bar = text->verticalScrollBar();
    // The bar is hidden but still governs the view; moving it to its end keeps the newest line in
    // sight.
    bar->setValue(bar->maximum());
}

void showcanvas(TControlHandle &image, const TCanvas &canvas) {
    // Each row is taken as Width() * 4 bytes, 400 for a width of 100, with the rows following one
    // another from ScanLine(0). The canvas must outlive this view, and if its pixel memory moves
    // or its size changes, showcanvas has to run again.
    image.picture = QImage(reinterpret_cast<const uchar *>(canvas.ScanLine(0)), canvas.Width(),
                           canvas.Height(), canvas.Width() * 4, QImage::Format_RGB32);
    static_cast<ImageWidget *>(image.widget)->setimage(&image.picture);
}

void repaint(TControlHandle &image) {
    // repaint() paints before it returns, while update() would wait for the event loop.
    image.widget->repaint();
}

void focuscontrol(TControlHandle &control) {
    // With this reason a QLineEdit does not select its text as it does when Qt's own Tab reaches
    // it, which is why presstab calls selecttext itself.
    control.widget->setFocus(Qt::OtherFocusReason);
}

bool hasfocus(const TControlHandle &control) {
    const QWidget *window = control.widget->window();
    // A window that is not active still remembers its focus widget, and that counts as focus; in
    // the active window the control must also hold the application's focus.
    return window->focusWidget() == control.widget &&
           (!window->isActiveWindow() || QApplication::focusWidget() == control.widget);
}

// ---- windows

TPoint centrewindow(TControlHandle &window, int width, int height) {
    const QScreen *screen = QGuiApplication::primaryScreen();
    QWidget &shown = *window.widget;
    // With no screen to centre on, the window stays where it is and its present place is returned.
    if (screen == nullptr) return {shown.x(), shown.y()};
    const TRect at = centredon(rectof(screen->availableGeometry()), width, height);
    shown.move(at.Left, at.Top);
    return {at.Left, at.Top};
}

void closewindow(TControlHandle &window) {
    // Closing only hides the window, since makewidget does not set it to delete itself;
    // destroycontrol still has to free it.
    window.widget->close();
}

TRect shownplace(const TControlHandle &control) {
    const QWidget *widget = control.widget;
    // A control whose widget is gone or not visible gives the empty rectangle, for which IsNull()
    // is true.
    if (widget == nullptr || !widget->isVisible()) return {};
    return rectof(QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()));
}
