// What every backend's controls share: the tree of controls, their place
// setters, the tab order and the window's creation event. The rest of
// each control is its backend's (platform/backend/backend.h).
#include "platform/controls.h"

#include "platform/backend/backend.h"
#include "platform/backend/returnkey.h"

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
void collecttaborder(const std::vector<TControl *> &controls,
                     std::vector<TControlHandle *> &fields) {
    std::vector<TControl *> chained;
    std::copy_if(controls.begin(), controls.end(), std::back_inserter(chained),
                 [](const TControl *control) { return control->TabOrder() >= 0; });
    std::stable_sort(chained.begin(), chained.end(), [](const TControl *a, const TControl *b) {
        return a->TabOrder() < b->TabOrder();
    });
    for (TControl *control : chained) {
        if (dynamic_cast<TEdit *>(control) != nullptr) fields.push_back(&control->handle());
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

// ---- TForm

void TForm::UpdateTabOrder() {
    std::vector<TControlHandle *> fields;
    collecttaborder(children(), fields);
    chaintaborder(handle(), fields);
}

void TForm::DoCreate() {
    dispatchevent(OnCreate, this);
}
