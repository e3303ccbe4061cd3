// The Qt 6 Widgets backend (Linux and other Unix desktops): each control a
// widget, shown from what the shared layer keeps (platform/backend/backend.h).
// Where Qt differs from the other desktops is said in docs/code.md.
#include "platform/controls.h"

#include "platform/backend/backend.h"
#include "platform/backend/returnkey.h"
#include "platform/backend/tabkey.h"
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

#include <algorithm>
#include <vector>

namespace {

QColor qcolour(TColor colour, const QWidget &widget) {
    if (colour == clBtnFace) return widget.palette().color(QPalette::Button);
    if (colour == clWindowText) return widget.palette().color(QPalette::WindowText);
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

// A label that names a field reads '&' as its key mark: a shown '&' is
// written twice.
QString labeltext(const QLabel &label, const QString &shown) {
    if (label.buddy() == nullptr) return shown;
    QString text = shown;
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// Hands the Tab key, with or without Shift, to the layer's walk of the tab
// order before Qt's own focus chain sees it.
class TabWatch : public QObject {
  public:
    TabWatch(QWidget &watched, const TControlHandle &control) : QObject(&watched), at_(control) {
        watched.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto *key = static_cast<const QKeyEvent *>(event);
        if ((key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0)
            return false;
        if (key->key() == Qt::Key_Backtab) return presstab(at_, true);
        if (key->key() != Qt::Key_Tab) return false;
        return presstab(at_, (key->modifiers() & Qt::ShiftModifier) != 0);
    }

  private:
    const TControlHandle &at_;
};

// Sets a palette role for every state, the disabled one included.
void setrole(QWidget &widget, QPalette::ColorRole role, const QColor &colour) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::All, role, colour);
    palette.setColor(QPalette::Disabled, role, colour);
    widget.setPalette(palette);
}

} // namespace

// ---- the backend's own

void destroycontrol(TControlHandle *handle) {
    delete handle->widget;
    delete handle;
}

void showcaption(TControlHandle &control, const std::string &shown) {
    QWidget *widget = control.widget;
    const QString text = QString::fromStdString(shown);
    if (widget->isWindow())
        widget->setWindowTitle(text);
    else if (auto *label = qobject_cast<QLabel *>(widget))
        label->setText(labeltext(*label, text));
    else if (auto *panel = dynamic_cast<PanelWidget *>(widget)) {
        panel->caption = text;
        panel->update();
    }
}

int captionwidth(const TControlHandle &label) {
    return label.widget->sizeHint().width();
}

void showline(TControlHandle &memo, const std::string &line, bool) {
    auto *text = static_cast<QPlainTextEdit *>(memo.widget);
    text->appendPlainText(QString::fromStdString(line));
    QScrollBar *bar = text->verticalScrollBar();
    bar->setValue(bar->maximum());
}

void showcanvas(TControlHandle &image, const TCanvas &canvas) {
    image.picture = QImage(reinterpret_cast<const uchar *>(canvas.ScanLine(0)), canvas.Width(),
                           canvas.Height(), canvas.Width() * 4, QImage::Format_RGB32);
    static_cast<ImageWidget *>(image.widget)->setimage(&image.picture);
}

// Qt tells the reader of a change itself.
void describecontrol(TControlHandle &control, const std::string &description) {
    control.widget->setAccessibleDescription(QString::fromStdString(description));
}

void selecttext(TControlHandle &field) {
    static_cast<QLineEdit *>(field.widget)->selectAll();
}

void centrewindow(TControlHandle &window) {
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    QWidget &shown = *window.widget;
    const TRect at = centredon(rectof(screen->availableGeometry()), shown.width(), shown.height());
    shown.move(at.Left, at.Top);
}

void raisewindow(TControlHandle &) {}

TRect shownplace(const TControlHandle &control) {
    const QWidget *widget = control.widget;
    if (widget == nullptr || !widget->isVisible()) return {};
    return rectof(QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()));
}

// ---- TControl

int TControl::Left() const {
    return handle_->widget->x();
}
int TControl::Top() const {
    return handle_->widget->y();
}
int TControl::Width() const {
    return handle_->widget->width();
}
int TControl::Height() const {
    return handle_->widget->height();
}
void TControl::SetBounds(int left, int top, int width, int height) {
    handle_->widget->move(left, top);
    handle_->widget->resize(std::max(width, 0), std::max(height, 0));
}

void TControl::SetVisible(bool visible) {
    visible_ = visible;
    handle_->widget->setVisible(visible);
}

bool TControl::Enabled() const {
    return handle_->widget->isEnabled();
}
void TControl::SetEnabled(bool enabled) {
    handle_->widget->setEnabled(enabled);
}

void TControl::SetCursor(TCursor cursor) {
    cursor_ = cursor;
    if (cursor == crHandPoint)
        handle_->widget->setCursor(Qt::PointingHandCursor);
    else
        handle_->widget->unsetCursor();
}

void TControl::SetColor(TColor colour) {
    colour_ = colour;
    QWidget &widget = *handle_->widget;
    widget.setAutoFillBackground(true);
    setrole(widget, QPalette::Window, qcolour(colour, widget));
    // A text panel (the log) shows its text on its base colour.
    if (qobject_cast<QPlainTextEdit *>(&widget) != nullptr)
        setrole(widget, QPalette::Base, qcolour(colour, widget));
}

void TControl::SetFont(const std::string &name, int height, TColor colour) {
    QFont font = handle_->widget->font();
    // A missing face falls back to the desktop's sans font.
    font.setFamilies({QString::fromStdString(name), QStringLiteral("Sans Serif")});
    font.setStyleHint(QFont::SansSerif);
    if (height < 0)
        font.setPixelSize(-height);
    else if (height > 0)
        font.setPixelSize(height);
    handle_->widget->setFont(font);
    setrole(*handle_->widget, QPalette::WindowText, qcolour(colour, *handle_->widget));
    setrole(*handle_->widget, QPalette::Text, qcolour(colour, *handle_->widget));
}

void TControl::SetAccessibleName(const std::string &name) {
    handle_->widget->setAccessibleName(QString::fromStdString(name));
}

void TControl::SetFocus() {
    handle_->widget->setFocus(Qt::OtherFocusReason);
}

bool TControl::Focused() const {
    const QWidget *window = handle_->widget->window();
    return window->focusWidget() == handle_->widget &&
           (!window->isActiveWindow() || QApplication::focusWidget() == handle_->widget);
}

// ---- TForm

TForm::TForm()
    : TControl(new TControlHandle(new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)),
               nullptr) {
    new TabWatch(*handle().widget, handle());
    SetColor(clBtnFace);
}

void TForm::Close() {
    handle().widget->close();
}

// ---- TPanel

TPanel::TPanel(TControl &parent)
    : TControl(new TControlHandle(new PanelWidget(parent.handle().widget)), &parent) {
    describecontrols();
    auto *panel = static_cast<PanelWidget *>(handle().widget);
    panel->setFocusPolicy(Qt::NoFocus);
    panel->clicked = [this] { dispatchevent(OnClick, this); };
    SetRaised(true);
    SetColor(clBtnFace);
}

void TPanel::SetRaised(bool raised) {
    auto *panel = static_cast<PanelWidget *>(handle().widget);
    panel->setFrameStyle(raised ? QFrame::Panel | QFrame::Raised : QFrame::NoFrame);
    panel->setLineWidth(1);
}

// ---- TLabel

TLabel::TLabel(TControl &parent)
    : TControl(new TControlHandle(new QLabel(parent.handle().widget)), &parent) {
    handle().widget->setFocusPolicy(Qt::NoFocus);
    handle().widget->lower();
}

void TLabel::SetFocusControl(TControl &control) {
    auto *label = static_cast<QLabel *>(handle().widget);
    const QString shown = label->buddy() == nullptr ? label->text() : QString();
    label->setBuddy(control.handle().widget);
    if (!shown.isNull()) label->setText(labeltext(*label, shown));
}

// ---- TEdit

TEdit::TEdit(TControl &parent)
    : TControl(new TControlHandle(new QLineEdit(parent.handle().widget)), &parent) {
    auto *edit = static_cast<QLineEdit *>(handle().widget);
    QObject::connect(edit, &QLineEdit::textChanged, edit, [this](const QString &) {
        ++textchanges_;
        dispatchevent(OnChange, this);
    });
    QObject::connect(edit, &QLineEdit::returnPressed, edit, [this] { pressreturn(*this); });
    new TabWatch(*edit, handle());
}

std::string TEdit::Text() const {
    return static_cast<QLineEdit *>(handle().widget)->text().toStdString();
}

void TEdit::SetText(const std::string &text) {
    static_cast<QLineEdit *>(handle().widget)->setText(QString::fromStdString(text));
}

bool TEdit::ReadOnly() const {
    return static_cast<QLineEdit *>(handle().widget)->isReadOnly();
}

void TEdit::SetReadOnly(bool readonly) {
    static_cast<QLineEdit *>(handle().widget)->setReadOnly(readonly);
}

void TEdit::SetBorder(bool border) {
    static_cast<QLineEdit *>(handle().widget)->setFrame(border);
}

// ---- TMemo and its lines

TMemo::TMemo(TControl &parent)
    : TControl(new TControlHandle(new QPlainTextEdit(parent.handle().widget)), &parent) {
    auto *memo = static_cast<QPlainTextEdit *>(handle().widget);
    memo->setReadOnly(true);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setFocusPolicy(Qt::NoFocus);
}

void TMemo::SetBorder(bool border) {
    static_cast<QPlainTextEdit *>(handle().widget)
        ->setFrameShape(border ? QFrame::StyledPanel : QFrame::NoFrame);
}

// ---- TImage

TImage::TImage(TControl &parent)
    : TControl(new TControlHandle(new ImageWidget(parent.handle().widget)), &parent) {
    describecontrols();
    static_cast<ImageWidget *>(handle().widget)->clicked = [this] { dispatchevent(OnClick, this); };
}

void TImage::Refresh() {
    handle().widget->repaint();
}
