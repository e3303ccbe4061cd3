// The controls: the tree of them and everything the game set (places,
// captions, texts, the log's lines, the canvas, looks, what a screen reader
// says), kept here once for every desktop. Each setter keeps the value and
// hands it to the one backend function that shows it
// (platform/backend/backend.h).
#include "platform/controls.h"

#include "platform/backend/backend.h"
#include "platform/keymark.h"

#include <algorithm>
#include <iterator>

namespace {

std::vector<TControl *> &openwindows() {
    static std::vector<TControl *> windows;
    return windows;
}

// The keyboard's order: a parent's controls that have a tab order, by it
// (those with the same, in the order they were made), each followed by the
// fields inside it.
void collecttaborder(const std::vector<TControl *> &controls, std::vector<TControl *> &fields) {
    std::vector<TControl *> chained;
    std::copy_if(controls.begin(), controls.end(), std::back_inserter(chained),
                 [](const TControl *control) { return control->TabOrder() >= 0; });
    std::stable_sort(chained.begin(), chained.end(), [](const TControl *a, const TControl *b) {
        return a->TabOrder() < b->TabOrder();
    });
    for (TControl *control : chained) {
        if (dynamic_cast<TEdit *>(control) != nullptr) fields.push_back(control);
        collecttaborder(control->children(), fields);
    }
}

// Keeps what the game set, and has the desktop show it.
template <class Value>
void keepandshow(Value &kept, Value value, TControlHandle &control,
                 void (*show)(TControlHandle &, Value)) {
    kept = value;
    show(control, value);
}

} // namespace

// ---- TControl

TControl::TControl(controlkind kind, TControl *parent)
    : handle_(makecontrol(kind, parent != nullptr ? parent->handle_ : nullptr)), parent_(parent) {
    (parent != nullptr ? parent->children_ : openwindows()).push_back(this);
}

TControl::~TControl() {
    for (TControl *child : children_)
        child->parent_ = nullptr;
    std::erase(parent_ != nullptr ? parent_->children_ : openwindows(), this);
    destroycontrol(handle_);
}

const std::vector<TControl *> &TControl::windows() {
    return openwindows();
}

void TControl::SetLeft(int left) {
    SetBounds(left, Top(), Width(), Height());
}
void TControl::SetTop(int top) {
    SetBounds(Left(), top, Width(), Height());
}
void TControl::SetWidth(int width) {
    SetBounds(Left(), Top(), width, Height());
}
void TControl::SetHeight(int height) {
    SetBounds(Left(), Top(), Width(), height);
}

// A size below 0 is none.
void TControl::SetBounds(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    placecontrol(*handle_, left_, top_, width_, height_);
}

void TControl::SetVisible(bool visible) {
    keepandshow(visible_, visible, *handle_, showcontrol);
}

void TControl::SetEnabled(bool enabled) {
    keepandshow(enabled_, enabled, *handle_, enablecontrol);
}

void TControl::SetCursor(TCursor cursor) {
    keepandshow(cursor_, cursor, *handle_, showcursor);
}

void TControl::SetColor(TColor colour) {
    keepandshow(colour_, colour, *handle_, showcolour);
}

void TControl::SetFont(const std::string &name, int height, TColor colour) {
    showfont(*handle_, name, height, colour);
}

void TControl::SetAccessibleName(const std::string &name) {
    namecontrol(*handle_, name);
}

void TControl::SetTabOrder(int order) {
    taborder_ = order;
}

void TControl::SetFocus() {
    focuscontrol(*handle_);
}

bool TControl::Focused() const {
    return hasfocus(*handle_);
}

// A change is told to the screen reader; the same text again is no change.
void TControl::SetAccessibleDescription(const std::string &description) {
    if (description == description_) return;
    description_ = description;
    describecontrol(*handle_, description);
}

// ---- TForm

TForm::TForm() : TControl(controlkind::window, nullptr) {
    SetColor(clBtnFace);
}

void TForm::SetCaption(const std::string &caption) {
    caption_ = caption;
    showcaption(handle(), caption);
}

// Centred on the work area by the one rule (centredon, boxrule.h), which
// the desktop applies in its own pixels.
void TForm::ShowCentred() {
    if (!centred_) {
        centred_ = true;
        const TPoint at = centrewindow(handle(), Width(), Height());
        left_ = at.X;
        top_ = at.Y;
    }
    SetVisible(true);
}

void TForm::Close() {
    closewindow(handle());
}

void TForm::UpdateTabOrder() {
    tabfields_.clear();
    collecttaborder(children(), tabfields_);
}

void TForm::DoCreate() {
    dispatchevent(OnCreate, this);
}

// ---- TPanel and TLabel

TPanel::TPanel(TControl &parent) : TControl(controlkind::panel, &parent) {
    SetRaised(true);
    SetColor(clBtnFace);
}

void TPanel::SetCaption(const std::string &caption) {
    caption_ = caption;
    showcaption(handle(), unmarked(caption));
}

void TPanel::SetRaised(bool raised) {
    showborder(handle(), raised);
}

TLabel::TLabel(TControl &parent) : TControl(controlkind::label, &parent) {}

void TLabel::SetCaption(const std::string &caption) {
    caption_ = caption;
    SetWidth(showcaption(handle(), unmarked(caption)));
}

void TLabel::SetFocusControl(TControl &control) {
    labelfield(handle(), control.handle());
}

// ---- TEdit

TEdit::TEdit(TControl &parent) : TControl(controlkind::edit, &parent) {}

// Kept before it is shown, so that a desktop reporting its own change of
// the field reports no change.
void TEdit::SetText(const std::string &text) {
    if (text == text_) return;
    text_ = text;
    showtext(handle(), text);
    changed();
}

void TEdit::changed() {
    ++textchanges_;
    dispatchevent(OnChange, this);
}

void TEdit::SetReadOnly(bool readonly) {
    if (readonly == readonly_) return;
    readonly_ = readonly;
    showreadonly(handle(), readonly);
}

void TEdit::SetBorder(bool border) {
    showborder(handle(), border);
}

// ---- TMemo and its lines

TMemo::TMemo(TControl &parent) : TControl(controlkind::memo, &parent) {}

void TMemo::SetBorder(bool border) {
    showborder(handle(), border);
}

void TStrings::Add(const std::string &line) {
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type end = line.find('\n', start);
        lines_.push_back(line.substr(start, end == std::string::npos ? end : end - start));
        showline(memo_.handle(), lines_.back(), lines_.size() == 1);
        if (end == std::string::npos) break;
        start = end + 1;
    }
}

int TStrings::Count() const {
    return static_cast<int>(lines_.size());
}

std::string TStrings::operator[](int index) const {
    if (index < 0 || index >= Count()) return {};
    return lines_[static_cast<std::size_t>(index)];
}

// ---- TImage

TImage::TImage(TControl &parent) : TControl(controlkind::image, &parent) {}

void TImage::Refresh() {
    repaint(handle());
}

TCanvas &TImage::Canvas() {
    if (canvas_ == nullptr) {
        canvas_.reset(new TCanvas(Width(), Height()));
        showcanvas(handle(), *canvas_);
    }
    return *canvas_;
}
