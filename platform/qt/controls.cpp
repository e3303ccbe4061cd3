#include "platform/controls.h"

#include "platform/backend/backend.h"
#include "platform/backend/returnkey.h"
#include "platform/qt/controlhandle.h"
#include "platform/qt/qtrect.h"
#include "platform/qt/widgets.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>

#include <algorithm>
#include <vector>

namespace {

QColor qcolour(TColor colour, const QWidget &widget) {
    if (colour == clBtnFace) return widget.palette().color(QPalette::Button);
    if (colour == clWindowText) return widget.palette().color(QPalette::WindowText);
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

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

void chaintaborder(TControlHandle &, const std::vector<TControlHandle *> &fields) {
    for (std::size_t i = 1; i < fields.size(); ++i)
        QWidget::setTabOrder(fields[i - 1]->widget, fields[i]->widget);
}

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

// Qt tells the reader of a change itself; the same text again is no change.
void TControl::SetAccessibleDescription(const std::string &description) {
    const QString text = QString::fromStdString(description);
    if (handle_->widget->accessibleDescription() != text)
        handle_->widget->setAccessibleDescription(text);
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
    SetColor(clBtnFace);
}

std::string TForm::Caption() const {
    return handle().widget->windowTitle().toStdString();
}

void TForm::SetCaption(const std::string &caption) {
    handle().widget->setWindowTitle(QString::fromStdString(caption));
}

void TForm::Close() {
    handle().widget->close();
}

void TForm::ShowCentred() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!centred_ && screen != nullptr) {
        centred_ = true;
        const QRect desktop = screen->availableGeometry();
        handle().widget->move(desktop.x() + (desktop.width() - Width()) / 2,
                              desktop.y() + (desktop.height() - Height()) / 2);
    }
    Show();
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

std::string TPanel::Caption() const {
    return static_cast<PanelWidget *>(handle().widget)->caption.toStdString();
}

void TPanel::SetCaption(const std::string &caption) {
    static_cast<PanelWidget *>(handle().widget)->caption = QString::fromStdString(caption);
    handle().widget->update();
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

std::string TLabel::Caption() const {
    return static_cast<QLabel *>(handle().widget)->text().toStdString();
}

void TLabel::SetCaption(const std::string &caption) {
    auto *label = static_cast<QLabel *>(handle().widget);
    label->setText(QString::fromStdString(caption));
    label->resize(label->sizeHint().width(), label->height());
}

void TLabel::SetFocusControl(TControl &control) {
    static_cast<QLabel *>(handle().widget)->setBuddy(control.handle().widget);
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

void TStrings::Add(const std::string &line) {
    auto *memo = static_cast<QPlainTextEdit *>(memo_.handle().widget);
    memo->appendPlainText(QString::fromStdString(line));
    QScrollBar *bar = memo->verticalScrollBar();
    bar->setValue(bar->maximum());
}

int TStrings::Count() const {
    const QTextDocument *document =
        static_cast<QPlainTextEdit *>(memo_.handle().widget)->document();
    return document->isEmpty() ? 0 : document->blockCount();
}

std::string TStrings::operator[](int index) const {
    const QTextDocument *document =
        static_cast<QPlainTextEdit *>(memo_.handle().widget)->document();
    return document->findBlockByNumber(index).text().toStdString();
}

// ---- TImage

TImage::TImage(TControl &parent)
    : TControl(new TControlHandle(new ImageWidget(parent.handle().widget)), &parent) {
    describecontrols();
    static_cast<ImageWidget *>(handle().widget)->clicked = [this] { dispatchevent(OnClick, this); };
}

TImage::~TImage() {
    if (auto *image = static_cast<ImageWidget *>(handle().widget)) image->setimage(nullptr);
    delete canvas_;
}

TCanvas &TImage::Canvas() {
    if (canvas_ == nullptr) {
        canvas_ = new TCanvas(Width(), Height());
        handle().picture =
            QImage(reinterpret_cast<const uchar *>(canvas_->ScanLine(0)), canvas_->Width(),
                   canvas_->Height(), canvas_->Width() * 4, QImage::Format_RGB32);
        static_cast<ImageWidget *>(handle().widget)->setimage(&handle().picture);
    }
    return *canvas_;
}

void TImage::Refresh() {
    handle().widget->repaint();
}
