// What every backend's controls share: the tree of controls, their place
// setters, what the game set that a desktop only shows (captions, the log's
// lines, the canvas, what a screen reader says), where a window first
// shows, the tab order and the window's creation event. The rest of each
// control is its backend's (platform/backend/backend.h).
#include "platform/controls.h"

#include "platform/backend/backend.h"
#include "platform/backend/returnkey.h"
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

// Whether the control is shown: it and every control it lies in.
bool shown(const TControl &control) {
    for (const TControl *at = &control; at != nullptr; at = at->Parent())
        if (!at->Visible()) return false;
    return true;
}

// The default panel among the controls, or inside them, that is shown and
// enabled; nullptr when none is.
TPanel *defaultpanel(const std::vector<TControl *> &controls) {
    for (TControl *control : controls) {
        auto *panel = dynamic_cast<TPanel *>(control);
        if (panel != nullptr && panel->Default() && shown(*panel) && panel->Enabled()) return panel;
        if (TPanel *inside = defaultpanel(control->children())) return inside;
    }
    return nullptr;
}

} // namespace

bool pressreturn(TControl &field) {
    TControl *window = &field;
    while (window->Parent() != nullptr)
        window = window->Parent();
    TPanel *panel = defaultpanel(window->children());
    if (panel == nullptr) return false;
    dispatchevent(panel->OnClick, panel);
    return true;
}

// ---- TControl

TControl::TControl(TControlHandle *handle, TControl *parent) : handle_(handle), parent_(parent) {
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

void TControl::SetTabOrder(int order) {
    taborder_ = order;
}

// A change is told to the screen reader; the same text again is no change.
void TControl::SetAccessibleDescription(const std::string &description) {
    if (description == description_) return;
    description_ = description;
    describecontrol(*handle_, description);
}

// ---- TForm

void TForm::SetCaption(const std::string &caption) {
    caption_ = caption;
    showcaption(handle(), caption);
}

// Centred on the work area by the one rule (centredon, boxrule.h), which
// the desktop applies in its own pixels.
void TForm::ShowCentred() {
    if (!centred_) {
        centred_ = true;
        centrewindow(handle());
    }
    SetVisible(true);
    raisewindow(handle());
}

void TForm::UpdateTabOrder() {
    tabfields_.clear();
    collecttaborder(children(), tabfields_);
}

void TForm::DoCreate() {
    dispatchevent(OnCreate, this);
}

// ---- TPanel and TLabel

void TPanel::SetCaption(const std::string &caption) {
    caption_ = caption;
    showcaption(handle(), unmarked(caption));
}

void TLabel::SetCaption(const std::string &caption) {
    caption_ = caption;
    showcaption(handle(), unmarked(caption));
    SetWidth(captionwidth(handle()));
}

// ---- TMemo's lines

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

TCanvas &TImage::Canvas() {
    if (canvas_ == nullptr) {
        canvas_.reset(new TCanvas(Width(), Height()));
        showcanvas(handle(), *canvas_);
    }
    return *canvas_;
}
