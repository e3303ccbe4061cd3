// The browser backend (WebAssembly, Emscripten): each control an element of
// the page (page.js), shown from what the shared layer keeps
// (platform/backend/backend.h). Its differences are in docs/browser.md.
#include "platform/controls.h"

#include "platform/application.h"
#include "platform/backend/backend.h"
#include "platform/backend/returnkey.h"
#include "platform/backend/tabkey.h"
#include "platform/web/controlhandle.h"
#include "platform/web/desktop.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// A colour as the page's style sheets write it; the desktop's own colours
// are the browser's.
std::string csscolour(TColor colour) {
    if (colour == clBtnFace) return "ButtonFace";
    if (colour == clWindowText) return "CanvasText";
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour & 0xFFu, (colour >> 8) & 0xFFu,
                  (colour >> 16) & 0xFFu);
    return text;
}

void place(TControlHandle &control) {
    page_place(&control, control.left, control.top, control.width, control.height);
}

// Whether the page shows the control: it and every control it lies in are
// shown.
bool onpage(const TControlHandle &control) {
    for (const TControlHandle *at = &control; at != nullptr; at = at->parent)
        if (!at->shown) return false;
    return true;
}

// The canvas's 0xFFRRGGBB words as the page takes pixels: red, green, blue
// and alpha bytes, a little-endian word each.
void topage(const TCanvas &canvas, std::uint32_t *out) {
    for (int y = 0; y < canvas.Height(); ++y) {
        const std::uint32_t *row = canvas.ScanLine(y);
        int x = 0;
#ifdef __wasm_simd128__
        // Four pixels a step: their bytes reordered in one shuffle.
        typedef std::uint8_t sixteen __attribute__((vector_size(16)));
        const sixteen opaque = {0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255};
        for (; x + 4 <= canvas.Width(); x += 4, out += 4) {
            sixteen four;
            std::memcpy(&four, row + x, sizeof four);
            four = __builtin_shufflevector(four, four, 2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13,
                                           12, 15) |
                   opaque;
            std::memcpy(out, &four, sizeof four);
        }
#endif
        for (; x < canvas.Width(); ++x) {
            const std::uint32_t word = row[x];
            *out++ =
                0xFF000000u | (word & 0xFF00u) | ((word >> 16) & 0xFFu) | ((word & 0xFFu) << 16);
        }
    }
}

// Whether a control of the tree under `control` has the handle, still.
bool holds(const TControl &control, const TControlHandle *handle) {
    if (&control.handle() == handle) return true;
    for (const TControl *child : control.children())
        if (holds(*child, handle)) return true;
    return false;
}

// Whether the label is out of sight: cut off by the control it lies in, or
// wholly covered by a shown control beside it (labels lie beneath the rest).
// A label that names a shown field of its window is that field's name, and
// stays.
bool outofsight(const TLabel &label, const TControl &window) {
    const TControlHandle *field = label.handle().names;
    if (field != nullptr && holds(window, field) && onpage(*field)) return false;
    const TControl *parent = label.Parent();
    if (parent == nullptr) return false;
    const int left = std::max(label.Left(), 0), top = std::max(label.Top(), 0);
    const int right = std::min(label.Left() + label.Width(), parent->Width());
    const int bottom = std::min(label.Top() + label.Height(), parent->Height());
    if (right <= left || bottom <= top) return true;
    for (const TControl *other : parent->children()) {
        if (other == &label || !other->Visible() || dynamic_cast<const TLabel *>(other) != nullptr)
            continue;
        if (other->Left() <= left && other->Top() <= top &&
            other->Left() + other->Width() >= right && other->Top() + other->Height() >= bottom)
            return true;
    }
    return false;
}

// A label out of sight leaves the page's accessibility tree, so a screen
// reader reads nothing that is not to be seen (the settings' labels under
// the mission); back in sight, it is read again.
void hideunseenlabels(const TControl &control, const TControl &window) {
    for (TControl *child : control.children()) {
        if (auto *label = dynamic_cast<TLabel *>(child)) {
            const bool unseen = outofsight(*label, window);
            if (unseen != label->handle().unseen) {
                label->handle().unseen = unseen;
                page_attribute(&label->handle(), "aria-hidden", unseen ? "true" : "false");
            }
        }
        hideunseenlabels(*child, window);
    }
}

void hideunseenlabelsofwindow(const TControl &control) {
    const TControl *window = &control;
    while (window->Parent() != nullptr)
        window = window->Parent();
    hideunseenlabels(*window, *window);
}

// Copies to the page the pictures painted in the control, or inside it,
// while the page did not show them.
void copystale(TControl &control) {
    auto *image = dynamic_cast<TImage *>(&control);
    if (image != nullptr && image->handle().stale) image->Refresh();
    for (TControl *child : control.children())
        copystale(*child);
}

} // namespace

std::string pagetext(const TControlHandle *control) {
    std::size_t length = 0;
    char *text = page_text(control, &length);
    std::string copied(text, length);
    std::free(text);
    return copied;
}

// ---- the backend's own

void destroycontrol(TControlHandle *handle) {
    delete handle;
}

void showcaption(TControlHandle &control, const std::string &shown) {
    pagesettext(&control, shown);
}

int captionwidth(const TControlHandle &label) {
    return page_textwidth(&label);
}

void showline(TControlHandle &memo, const std::string &line, bool first) {
    page_addline(&memo, line.data(), line.size(), first ? 1 : 0);
}

void showcanvas(TControlHandle &image, const TCanvas &canvas) {
    image.canvas = &canvas;
}

void describecontrol(TControlHandle &control, const std::string &description) {
    page_attribute(&control, "aria-description", description.c_str());
}

void selecttext(TControlHandle &field) {
    page_select(&field);
}

void centrewindow(TControlHandle &window) {
    int screen[4];
    page_screen(screen);
    const TRect at = centredon(rectof(screen), window.width, window.height);
    window.left = at.Left;
    window.top = at.Top;
    place(window);
}

void raisewindow(TControlHandle &) {}

TRect shownplace(const TControlHandle &control) {
    int place[4];
    if (page_rect(&control, place) == 0) return {};
    return rectof(place);
}

// ---- TControl

int TControl::Left() const {
    return handle_->left;
}
int TControl::Top() const {
    return handle_->top;
}
int TControl::Width() const {
    return handle_->width;
}
int TControl::Height() const {
    return handle_->height;
}
void TControl::SetBounds(int left, int top, int width, int height) {
    handle_->left = left;
    handle_->top = top;
    handle_->width = std::max(width, 0);
    handle_->height = std::max(height, 0);
    place(*handle_);
    hideunseenlabelsofwindow(*this);
}

void TControl::SetVisible(bool visible) {
    visible_ = visible;
    handle_->shown = visible;
    // A window shown takes the keyboard, into its first field where the
    // game gave it none.
    const auto *window = dynamic_cast<const TForm *>(this);
    const TControl *first = window != nullptr ? firstfield(*window) : nullptr;
    page_show(handle_, visible ? 1 : 0, first != nullptr ? &first->handle() : nullptr);
    if (visible) copystale(*this);
    hideunseenlabelsofwindow(*this);
}

bool TControl::Enabled() const {
    return handle_->enabled;
}
void TControl::SetEnabled(bool enabled) {
    handle_->enabled = enabled;
    page_enable(handle_, enabled ? 1 : 0);
}

void TControl::SetCursor(TCursor cursor) {
    cursor_ = cursor;
    page_style(handle_, "cursor", cursor == crHandPoint ? "pointer" : "");
}

void TControl::SetColor(TColor colour) {
    colour_ = colour;
    pagestyle(handle_, "background-color", csscolour(colour));
}

void TControl::SetFont(const std::string &name, int height, TColor colour) {
    // A missing face falls back to the browser's sans-serif.
    pagestyle(handle_, "font-family", "\"" + name + "\", sans-serif");
    if (height != 0) pagestyle(handle_, "font-size", std::to_string(std::abs(height)) + "px");
    pagestyle(handle_, "color", csscolour(colour));
}

void TControl::SetAccessibleName(const std::string &name) {
    page_attribute(handle_, "aria-label", name.c_str());
}

void TControl::SetFocus() {
    page_focus(handle_);
}

bool TControl::Focused() const {
    return page_focused(handle_) != 0;
}

// ---- TForm

TForm::TForm() : TControl(new TControlHandle(pagekind::window, nullptr), nullptr) {
    SetColor(clBtnFace);
}

// The program ends with its main window, once the event that closed it is
// done.
void TForm::Close() {
    Hide();
    auto *desktop = TApplication::Desktop::current();
    if (this == Application.MainForm && desktop != nullptr) desktop->ending = true;
}

// ---- TPanel

TPanel::TPanel(TControl &parent)
    : TControl(new TControlHandle(pagekind::panel, &parent.handle()), &parent) {
    handle().clicked = [this] { dispatchevent(OnClick, this); };
    SetRaised(true);
    SetColor(clBtnFace);
}

void TPanel::SetRaised(bool raised) {
    page_attribute(&handle(), "data-raised", raised ? "yes" : "no");
}

// ---- TLabel

TLabel::TLabel(TControl &parent)
    : TControl(new TControlHandle(pagekind::label, &parent.handle()), &parent) {}

void TLabel::SetFocusControl(TControl &control) {
    handle().names = &control.handle();
    page_labelfor(&handle(), &control.handle());
}

// ---- TEdit

TEdit::TEdit(TControl &parent)
    : TControl(new TControlHandle(pagekind::edit, &parent.handle()), &parent) {
    handle().changed = [this] {
        ++textchanges_;
        dispatchevent(OnChange, this);
    };
    handle().returned = [this] { pressreturn(*this); };
}

std::string TEdit::Text() const {
    return pagetext(&handle());
}

// The change event runs before SetText returns, as the player's typing runs
// it; a text that is already the field's changes nothing.
void TEdit::SetText(const std::string &text) {
    if (text == Text()) return;
    pagesettext(&handle(), text);
    handle().changed();
}

bool TEdit::ReadOnly() const {
    return handle().readonly;
}

void TEdit::SetReadOnly(bool readonly) {
    handle().readonly = readonly;
    page_readonly(&handle(), readonly ? 1 : 0);
}

void TEdit::SetBorder(bool border) {
    page_attribute(&handle(), "data-border", border ? "yes" : "no");
}

// ---- TMemo and its lines

TMemo::TMemo(TControl &parent)
    : TControl(new TControlHandle(pagekind::memo, &parent.handle()), &parent) {}

void TMemo::SetBorder(bool border) {
    page_attribute(&handle(), "data-border", border ? "yes" : "no");
}

// ---- TImage

TImage::TImage(TControl &parent)
    : TControl(new TControlHandle(pagekind::image, &parent.handle()), &parent) {
    handle().clicked = [this] { dispatchevent(OnClick, this); };
}

// A picture the page does not show is not copied to it, as a desktop does
// not paint a hidden window: it is copied once shown (copystale).
void TImage::Refresh() {
    const TCanvas *canvas = handle().canvas;
    if (canvas == nullptr) return;
    if (!onpage(handle())) {
        handle().stale = true;
        return;
    }
    handle().stale = false;
    const int width = canvas->Width(), height = canvas->Height();
    const int stride =
        height > 1 ? static_cast<int>(canvas->ScanLine(1) - canvas->ScanLine(0)) : width;
    std::vector<std::uint32_t> &out = handle().pagepixels;
    out.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(std::max(height, 0)));
    topage(*canvas, out.data());
    page_paint(&handle(), canvas->ScanLine(0), stride, out.data(), width, height);
}
