// The browser backend (WebAssembly, Emscripten): each control an element of
// the page (elements.js), showing what the shared controls keep
// (platform/backend/backend.h). Its differences are in docs/browser.md.
#include "platform/controls.h"

#include "platform/application.h"
#include "platform/backend/backend.h"
#include "platform/backend/entries.h"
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

void hideunseenlabelsofwindow(const TControlHandle &control) {
    const TControl *window = controlof(control);
    if (window == nullptr) return;
    while (window->Parent() != nullptr)
        window = window->Parent();
    hideunseenlabels(*window, *window);
}

// Copies to the page the pictures painted in the control, or inside it,
// while the page did not show them.
void copystale(TControl &control) {
    if (control.handle().stale) repaint(control.handle());
    for (TControl *child : control.children())
        copystale(*child);
}

} // namespace

// ---- making and ending

TControlHandle *makecontrol(controlkind kind, TControlHandle *parent) {
    return new TControlHandle(web::connection(), kind, parent);
}

void destroycontrol(TControlHandle *control) {
    delete control;
}

// ---- what the controls keep, shown

void placecontrol(TControlHandle &control, int left, int top, int width, int height) {
    page_place(&control, left, top, width, height);
    hideunseenlabelsofwindow(control);
}

// A window shown takes the keyboard, into its first field where the game
// gave it none.
void showcontrol(TControlHandle &control, bool visible) {
    control.shown = visible;
    TControl *shown = controlof(control);
    const auto *window = dynamic_cast<const TForm *>(shown);
    const TControl *first = window != nullptr ? firstfield(*window) : nullptr;
    page_show(web::connection(), &control, visible ? 1 : 0,
              first != nullptr ? &first->handle() : nullptr);
    if (visible && shown != nullptr) copystale(*shown);
    hideunseenlabelsofwindow(control);
}

void enablecontrol(TControlHandle &control, bool enabled) {
    page_enable(&control, enabled ? 1 : 0);
}

void showcursor(TControlHandle &control, TCursor cursor) {
    page_style(&control, "cursor", cursor == crHandPoint ? "pointer" : "");
}

void showcolour(TControlHandle &control, TColor colour) {
    pagestyle(&control, "background-color", csscolour(colour));
}

void showfont(TControlHandle &control, const std::string &name, int height, TColor colour) {
    // A missing face falls back to the browser's sans-serif.
    pagestyle(&control, "font-family", "\"" + name + "\", sans-serif");
    if (height != 0) pagestyle(&control, "font-size", std::to_string(std::abs(height)) + "px");
    pagestyle(&control, "color", csscolour(colour));
}

void namecontrol(TControlHandle &control, const std::string &name) {
    page_attribute(&control, "aria-label", name.c_str());
}

void describecontrol(TControlHandle &control, const std::string &description) {
    page_attribute(&control, "aria-description", description.c_str());
}

void showborder(TControlHandle &control, bool border) {
    page_attribute(&control, control.kind == controlkind::panel ? "data-raised" : "data-border",
                   border ? "yes" : "no");
}

int showcaption(TControlHandle &control, const std::string &shown) {
    pagesettext(web::connection(), &control, shown);
    return control.kind == controlkind::label ? page_textwidth(&control) : 0;
}

void labelfield(TControlHandle &label, TControlHandle &field) {
    label.names = &field;
    page_labelfor(&label, &field);
}

// The page raises no input event for a value the program sets.
void showtext(TControlHandle &field, const std::string &text) {
    pagesettext(web::connection(), &field, text);
}

void showreadonly(TControlHandle &field, bool readonly) {
    page_readonly(&field, readonly ? 1 : 0);
}

void selecttext(TControlHandle &field) {
    page_select(&field);
}

void showline(TControlHandle &memo, const std::string &line, bool first) {
    page_addline(&memo, line.data(), line.size(), first ? 1 : 0);
}

void showcanvas(TControlHandle &image, const TCanvas &canvas) {
    image.canvas = &canvas;
}

// A picture the page does not show is not copied to it, as a desktop does
// not paint a hidden window: it is copied once shown (copystale).
void repaint(TControlHandle &image) {
    const TCanvas *canvas = image.canvas;
    if (canvas == nullptr) return;
    if (!onpage(image)) {
        image.stale = true;
        return;
    }
    image.stale = false;
    const int width = canvas->Width(), height = canvas->Height();
    std::vector<std::uint32_t> &out = image.pagepixels;
    out.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(std::max(height, 0)));
    topage(*canvas, out.data());
    page_paint(&image, out.data(), width, height);
}

void focuscontrol(TControlHandle &control) {
    page_focus(web::connection(), &control);
}

bool hasfocus(const TControlHandle &control) {
    return page_focused(web::connection(), &control) != 0;
}

// ---- windows

TPoint centrewindow(TControlHandle &window, int width, int height) {
    int screen[4];
    page_screen(screen);
    const TRect at = centredon(rectof(screen), width, height);
    page_place(&window, at.Left, at.Top, width, height);
    return {at.Left, at.Top};
}

// The program ends with its main window, once the event that closed it is
// done.
void closewindow(TControlHandle &window) {
    TControl *form = controlof(window);
    if (form == nullptr) return;
    form->Hide();
    auto *desktop = TApplication::Desktop::current();
    if (form == Application.MainForm && desktop != nullptr) desktop->ending = true;
}

TRect shownplace(const TControlHandle &control) {
    int place[4];
    if (page_rect(&control, place) == 0) return {};
    return rectof(place);
}
