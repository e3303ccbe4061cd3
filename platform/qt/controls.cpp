#include "platform/controls.h"

#include "platform/qt/controlhandle.h"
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

const char *const taborderproperty = "quorvextaborder";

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

// The keyboard's order: a parent's controls by their tab order, each
// followed by the controls inside it.
void collecttaborder(QWidget &parent, std::vector<QWidget *> &chain) {
    std::vector<QWidget *> children;
    for (QObject *child : parent.children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (widget != nullptr && widget->property(taborderproperty).isValid())
            children.push_back(widget);
    }
    std::stable_sort(children.begin(), children.end(), [](QWidget *a, QWidget *b) {
        return a->property(taborderproperty).toInt() < b->property(taborderproperty).toInt();
    });
    for (QWidget *widget : children) {
        if (widget->focusPolicy() & Qt::TabFocus) chain.push_back(widget);
        collecttaborder(*widget, chain);
    }
}

} // namespace

// ---- TControl

TControl::TControl(TControlHandle *handle) : handle_(handle) {
    QObject::connect(handle->widget, &QObject::destroyed, [this] { handle_->widget = nullptr; });
}

TControl::~TControl() {
    delete handle_->widget;
    delete handle_;
}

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
void TControl::SetLeft(int left) {
    handle_->widget->move(left, handle_->widget->y());
}
void TControl::SetTop(int top) {
    handle_->widget->move(handle_->widget->x(), top);
}
void TControl::SetWidth(int width) {
    handle_->widget->resize(std::max(width, 0), handle_->widget->height());
}
void TControl::SetHeight(int height) {
    handle_->widget->resize(handle_->widget->width(), std::max(height, 0));
}

void TControl::SetBounds(int left, int top, int width, int height) {
    SetLeft(left);
    SetTop(top);
    SetWidth(width);
    SetHeight(height);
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
    handle_->widget->setAutoFillBackground(true);
    setrole(*handle_->widget, QPalette::Window, qcolour(colour, *handle_->widget));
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

void TControl::SetTabOrder(int order) {
    handle_->widget->setProperty(taborderproperty, order);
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
    : TControl(new TControlHandle(new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint))) {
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

void TForm::UpdateTabOrder() {
    std::vector<QWidget *> chain;
    collecttaborder(*handle().widget, chain);
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void TForm::DoCreate() {
    dispatchevent(OnCreate, this);
}

// ---- TPanel

TPanel::TPanel(TControl &parent)
    : TControl(new TControlHandle(new PanelWidget(handleof(parent).widget))) {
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
    : TControl(new TControlHandle(new QLabel(handleof(parent).widget))) {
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
    static_cast<QLabel *>(handle().widget)->setBuddy(handleof(control).widget);
}

// ---- TEdit

TEdit::TEdit(TControl &parent)
    : TControl(new TControlHandle(new QLineEdit(handleof(parent).widget))) {
    auto *edit = static_cast<QLineEdit *>(handle().widget);
    QObject::connect(edit, &QLineEdit::textChanged, edit, [this](const QString &) {
        ++textchanges_;
        dispatchevent(OnChange, this);
    });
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
    : TControl(new TControlHandle(new QPlainTextEdit(handleof(parent).widget))) {
    auto *memo = static_cast<QPlainTextEdit *>(handle().widget);
    memo->setReadOnly(true);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setFocusPolicy(Qt::NoFocus);
}

void TMemo::SetColor(TColor colour) {
    TControl::SetColor(colour);
    setrole(*handle().widget, QPalette::Base, qcolour(colour, *handle().widget));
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
    : TControl(new TControlHandle(new ImageWidget(handleof(parent).widget))) {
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
