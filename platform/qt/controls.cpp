#include "platform/controls.h"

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

TControl::TControl(QWidget *widget) : widget_(widget) {
    QObject::connect(widget, &QObject::destroyed, [this] { widget_ = nullptr; });
}

TControl::~TControl() {
    delete widget_;
}

int TControl::Left() const {
    return widget_->x();
}
int TControl::Top() const {
    return widget_->y();
}
int TControl::Width() const {
    return widget_->width();
}
int TControl::Height() const {
    return widget_->height();
}
void TControl::SetLeft(int left) {
    widget_->move(left, widget_->y());
}
void TControl::SetTop(int top) {
    widget_->move(widget_->x(), top);
}
void TControl::SetWidth(int width) {
    widget_->resize(std::max(width, 0), widget_->height());
}
void TControl::SetHeight(int height) {
    widget_->resize(widget_->width(), std::max(height, 0));
}

void TControl::SetBounds(int left, int top, int width, int height) {
    SetLeft(left);
    SetTop(top);
    SetWidth(width);
    SetHeight(height);
}

void TControl::SetVisible(bool visible) {
    visible_ = visible;
    widget_->setVisible(visible);
}

bool TControl::Enabled() const {
    return widget_->isEnabled();
}
void TControl::SetEnabled(bool enabled) {
    widget_->setEnabled(enabled);
}

void TControl::SetCursor(TCursor cursor) {
    cursor_ = cursor;
    if (cursor == crHandPoint)
        widget_->setCursor(Qt::PointingHandCursor);
    else
        widget_->unsetCursor();
}

void TControl::SetColor(TColor colour) {
    colour_ = colour;
    widget_->setAutoFillBackground(true);
    setrole(*widget_, QPalette::Window, qcolour(colour, *widget_));
}

void TControl::SetFont(const std::string &name, int height, TColor colour) {
    QFont font = widget_->font();
    // A missing face falls back to the desktop's sans font.
    font.setFamilies({QString::fromStdString(name), QStringLiteral("Sans Serif")});
    font.setStyleHint(QFont::SansSerif);
    if (height < 0)
        font.setPixelSize(-height);
    else if (height > 0)
        font.setPixelSize(height);
    widget_->setFont(font);
    setrole(*widget_, QPalette::WindowText, qcolour(colour, *widget_));
    setrole(*widget_, QPalette::Text, qcolour(colour, *widget_));
}

void TControl::SetTabOrder(int order) {
    widget_->setProperty(taborderproperty, order);
}

void TControl::SetFocus() {
    widget_->setFocus(Qt::OtherFocusReason);
}

bool TControl::Focused() const {
    const QWidget *window = widget_->window();
    return window->focusWidget() == widget_ &&
           (!window->isActiveWindow() || QApplication::focusWidget() == widget_);
}

// ---- TForm

TForm::TForm() : TControl(new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)) {
    SetColor(clBtnFace);
}

std::string TForm::Caption() const {
    return widget()->windowTitle().toStdString();
}

void TForm::SetCaption(const std::string &caption) {
    widget()->setWindowTitle(QString::fromStdString(caption));
}

void TForm::Close() {
    widget()->close();
}

void TForm::ShowCentred() {
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect desktop = screen->availableGeometry();
        widget()->move(desktop.x() + (desktop.width() - Width()) / 2,
                       desktop.y() + (desktop.height() - Height()) / 2);
    }
    Show();
}

void TForm::UpdateTabOrder() {
    std::vector<QWidget *> chain;
    collecttaborder(*widget(), chain);
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void TForm::DoCreate() {
    dispatchevent(OnCreate, this);
}

// ---- TPanel

TPanel::TPanel(TControl &parent) : TControl(new PanelWidget(widgetof(parent))) {
    auto *panel = static_cast<PanelWidget *>(widget());
    panel->setFocusPolicy(Qt::NoFocus);
    panel->clicked = [this] { dispatchevent(OnClick, this); };
    SetRaised(true);
    SetColor(clBtnFace);
}

std::string TPanel::Caption() const {
    return static_cast<PanelWidget *>(widget())->caption.toStdString();
}

void TPanel::SetCaption(const std::string &caption) {
    static_cast<PanelWidget *>(widget())->caption = QString::fromStdString(caption);
    widget()->update();
}

void TPanel::SetRaised(bool raised) {
    auto *panel = static_cast<PanelWidget *>(widget());
    panel->setFrameStyle(raised ? QFrame::Panel | QFrame::Raised : QFrame::NoFrame);
    panel->setLineWidth(1);
}

// ---- TLabel

TLabel::TLabel(TControl &parent) : TControl(new QLabel(widgetof(parent))) {
    widget()->setFocusPolicy(Qt::NoFocus);
    widget()->lower();
}

std::string TLabel::Caption() const {
    return static_cast<QLabel *>(widget())->text().toStdString();
}

void TLabel::SetCaption(const std::string &caption) {
    auto *label = static_cast<QLabel *>(widget());
    label->setText(QString::fromStdString(caption));
    label->resize(label->sizeHint().width(), label->height());
}

// ---- TEdit

TEdit::TEdit(TControl &parent) : TControl(new QLineEdit(widgetof(parent))) {
    auto *edit = static_cast<QLineEdit *>(widget());
    QObject::connect(edit, &QLineEdit::textChanged, edit, [this](const QString &) {
        ++textchanges_;
        dispatchevent(OnChange, this);
    });
}

std::string TEdit::Text() const {
    return static_cast<QLineEdit *>(widget())->text().toStdString();
}

void TEdit::SetText(const std::string &text) {
    static_cast<QLineEdit *>(widget())->setText(QString::fromStdString(text));
}

bool TEdit::ReadOnly() const {
    return static_cast<QLineEdit *>(widget())->isReadOnly();
}

void TEdit::SetReadOnly(bool readonly) {
    static_cast<QLineEdit *>(widget())->setReadOnly(readonly);
}

void TEdit::SetBorder(bool border) {
    static_cast<QLineEdit *>(widget())->setFrame(border);
}

// ---- TMemo and its lines

TMemo::TMemo(TControl &parent) : TControl(new QPlainTextEdit(widgetof(parent))) {
    auto *memo = static_cast<QPlainTextEdit *>(widget());
    memo->setReadOnly(true);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setFocusPolicy(Qt::NoFocus);
}

void TMemo::SetColor(TColor colour) {
    TControl::SetColor(colour);
    setrole(*widget(), QPalette::Base, qcolour(colour, *widget()));
}

void TMemo::SetBorder(bool border) {
    static_cast<QPlainTextEdit *>(widget())->setFrameShape(border ? QFrame::StyledPanel
                                                                  : QFrame::NoFrame);
}

void TStrings::Add(const std::string &line) {
    auto *memo = static_cast<QPlainTextEdit *>(memo_.widget());
    memo->appendPlainText(QString::fromStdString(line));
    QScrollBar *bar = memo->verticalScrollBar();
    bar->setValue(bar->maximum());
}

int TStrings::Count() const {
    const QTextDocument *document = static_cast<QPlainTextEdit *>(memo_.widget())->document();
    return document->isEmpty() ? 0 : document->blockCount();
}

std::string TStrings::operator[](int index) const {
    const QTextDocument *document = static_cast<QPlainTextEdit *>(memo_.widget())->document();
    return document->findBlockByNumber(index).text().toStdString();
}

// ---- TImage

TImage::TImage(TControl &parent) : TControl(new ImageWidget(widgetof(parent))) {
    static_cast<ImageWidget *>(widget())->clicked = [this] { dispatchevent(OnClick, this); };
}

TImage::~TImage() {
    if (auto *image = static_cast<ImageWidget *>(widget())) image->setimage(nullptr);
    delete canvas_;
}

TCanvas &TImage::Canvas() {
    if (canvas_ == nullptr) {
        canvas_ = new TCanvas(Width(), Height());
        static_cast<ImageWidget *>(widget())->setimage(&canvas_->image());
    }
    return *canvas_;
}

void TImage::Refresh() {
    widget()->repaint();
}
