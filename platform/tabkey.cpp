// The Tab key's walk over a window's fields, the same on every desktop.
#include "platform/backend/tabkey.h"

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
bool within(const std::vector<TControl *> &controls, const TControl *control) {
    for (const TControl *at : controls)
        if (at == control || within(at->children(), control)) return true;
    return false;
}

bool takeskeyboard(const TControl &field) {
    for (const TControl *at = &field; at != nullptr; at = at->Parent())
        if (!at->Visible()) return false;
    return field.Enabled();
}

// The fields of the window's tab order still in it (one may have gone
// since the order was chained).
std::vector<TControl *> tabfields(const TForm &window) {
    std::vector<TControl *> fields;
    for (TControl *field : window.TabFields())
        if (within(window.children(), field)) fields.push_back(field);
    return fields;
}

} // namespace

const TControl *firstfield(const TForm &window) {
    for (const TControl *field : tabfields(window))
        if (takeskeyboard(*field)) return field;
    return nullptr;
}

bool presstab(const TControlHandle &at, bool backwards) {
    TControl *pressed = controlwith(TControl::windows(), at);
    if (pressed == nullptr) return false;
    TControl *window = pressed;
    while (window->Parent() != nullptr)
        window = window->Parent();
    auto *form = dynamic_cast<TForm *>(window);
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
