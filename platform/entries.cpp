// What the player did, as the backends report it: clicks, typing, and the
// Tab and Return keys' walks over a window's fields, the same on every
// desktop.
#include "platform/backend/entries.h"

#include "platform/backend/backend.h"
#include "platform/controls.h"

#include <algorithm>

namespace {

// The control behind the handle, among the controls inside `control`.
TControl *controlwith(const std::vector<TControl *> &controls, const TControlHandle &handle) {
    for (TControl *control : controls) {
        if (&control->handle() == &handle) return control;
        if (TControl *inside = controlwith(control->children(), handle)) return inside;
    }
    return nullptr;
}

// Whether the control lies among the controls, or inside them (never
// dereferenced: it may have gone).
bool liesin(const std::vector<TControl *> &controls, const TControl *control) {
    for (const TControl *at : controls)
        if (at == control || liesin(at->children(), control)) return true;
    return false;
}

// Whether the control can take the keyboard or a click: shown and enabled,
// with every control it lies in.
bool takeskeyboard(const TControl &control) {
    for (const TControl *at = &control; at != nullptr; at = at->Parent())
        if (!at->Visible() || !at->Enabled()) return false;
    return true;
}

// The default panel among the controls, or inside them, that is shown and
// enabled; nullptr when none is.
TPanel *defaultpanel(const std::vector<TControl *> &controls) {
    for (TControl *control : controls) {
        auto *panel = dynamic_cast<TPanel *>(control);
        if (panel != nullptr && panel->Default() && takeskeyboard(*panel)) return panel;
        if (TPanel *inside = defaultpanel(control->children())) return inside;
    }
    return nullptr;
}

TControl *windowof(TControl &control) {
    TControl *window = &control;
    while (window->Parent() != nullptr)
        window = window->Parent();
    return window;
}

// The fields of the window's tab order still in it (one may have gone
// since the order was chained).
std::vector<TControl *> tabfields(const TForm &window) {
    std::vector<TControl *> fields;
    for (TControl *field : window.TabFields())
        if (liesin(window.children(), field)) fields.push_back(field);
    return fields;
}

} // namespace

TControl *controlof(const TControlHandle &handle) {
    return controlwith(TControl::windows(), handle);
}

void controlclicked(const TControlHandle &control) {
    TControl *clicked = controlof(control);
    if (auto *panel = dynamic_cast<TPanel *>(clicked))
        dispatchevent(panel->OnClick, panel);
    else if (auto *image = dynamic_cast<TImage *>(clicked))
        dispatchevent(image->OnClick, image);
}

void fieldtyped(const TControlHandle &field, const std::string &text) {
    auto *edit = dynamic_cast<TEdit *>(controlof(field));
    if (edit == nullptr || text == edit->Text()) return;
    edit->text_ = text;
    edit->changed();
}

bool pressreturn(const TControlHandle &field) {
    TControl *pressed = controlof(field);
    if (pressed == nullptr) return false;
    TPanel *panel = defaultpanel(windowof(*pressed)->children());
    if (panel == nullptr) return false;
    dispatchevent(panel->OnClick, panel);
    return true;
}

const TControl *firstfield(const TForm &window) {
    for (const TControl *field : tabfields(window))
        if (takeskeyboard(*field)) return field;
    return nullptr;
}

bool presstab(const TControlHandle &at, bool backwards) {
    TControl *pressed = controlof(at);
    if (pressed == nullptr) return false;
    auto *form = dynamic_cast<TForm *>(windowof(*pressed));
    if (form == nullptr) return false;
    const std::vector<TControl *> fields = tabfields(*form);
    if (fields.empty()) return false;

    const auto count = static_cast<std::ptrdiff_t>(fields.size());
    const std::ptrdiff_t step = backwards ? count - 1 : 1;
    std::ptrdiff_t index = std::find(fields.begin(), fields.end(), pressed) - fields.begin();
    std::ptrdiff_t tries = count - 1;
    if (index == count) {
        if (pressed != form) return false;
        // From the window itself: the first field, or the last with Shift.
        index = backwards ? 0 : count - 1;
        tries = count;
    }
    for (std::ptrdiff_t tried = 0; tried < tries; ++tried) {
        index = (index + step) % count;
        TControl &next = *fields[static_cast<std::size_t>(index)];
        if (takeskeyboard(next)) {
            next.SetFocus();
            selecttext(next.handle());
            break;
        }
    }
    return true;
}
