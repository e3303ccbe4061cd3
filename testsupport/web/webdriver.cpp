// The test driver in the browser: the page's own events sent to the elements
// behind the controls, as the browser sends a player's, and what the browser
// does with a key or a press that nobody stopped (text typed into a field,
// the keyboard given to what is pressed), done as the browser does it. The
// checks run in the page, in headless Chromium (testsupport/web/run.py).
#include "platform/application.h"
#include "platform/web/controlhandle.h"
#include "platform/web/testhooks.h"
#include "testsupport/testdriver.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <string>
#include <utility>

namespace {

// The driver's own script (driver_install) finds a control's element by its
// id on the page, and watches the page's paints itself: the player's page
// carries nothing for it.
// clang-format off
// A key in the control, or, with none, wherever the window's keyboard focus
// is (in the window itself when none of its controls holds it).
EM_JS(void, driver_key, (const TControlHandle *control, const TControlHandle *window,
                         const char *name, const char *typed, int shift, int control_held), {
    var driver = Module["driver"];
    var target = control ? driver.el(control) : null;
    if (!target) {
        var element = driver.el(window);
        var focus = document.activeElement;
        target = focus && element.contains(focus) ? focus : element;
    }
    driver.key(target, UTF8ToString(name), UTF8ToString(typed), !!shift, !!control_held);
});

EM_JS(void, driver_mouse, (const TControlHandle *control, int down, int button, int x, int y), {
    var driver = Module["driver"];
    driver.mouse(driver.el(control), !!down, button, x, y);
});

EM_JS(int, driver_shown, (const TControlHandle *control), {
    var driver = Module["driver"];
    return driver.shown(driver.el(control)) ? 1 : 0;
});

EM_JS(int, driver_showsat, (const TControlHandle *window, const TControlHandle *control, int x,
                            int y), {
    var driver = Module["driver"];
    var place = driver.el(window).getBoundingClientRect();
    var at = document.elementFromPoint(place.left + x, place.top + y);
    while (at && !(at.id && at.id.indexOf("control") === 0)) at = at.parentElement;
    return at === driver.el(control) ? 1 : 0;
});

EM_JS(int, driver_framed, (const TControlHandle *window), {
    var style = getComputedStyle(Module["driver"].el(window));
    var sides = ["Top", "Right", "Bottom", "Left"];
    return sides.some(function(side) { return parseFloat(style["border" + side + "Width"]) > 0; })
        ? 1 : 0;
});

EM_JS(int, driver_handpointer, (const TControlHandle *control), {
    var element = Module["driver"].el(control);
    var place = element.getBoundingClientRect();
    var at = document.elementFromPoint(place.left + place.width / 2, place.top + place.height / 2);
    if (!at || !element.contains(at)) at = element;
    return getComputedStyle(at).cursor === "pointer" ? 1 : 0;
});

EM_JS(char *, driver_name, (const TControlHandle *control), {
    var driver = Module["driver"];
    return driver.copy(driver.name(driver.el(control)));
});

EM_JS(char *, driver_description, (const TControlHandle *control), {
    var driver = Module["driver"];
    return driver.copy(driver.description(driver.el(control)));
});

EM_JS(void, driver_watchpaints, (const TControlHandle *control, void *watch), {
    Module["driver"].paintwatches.push({element: control, watch: watch});
});

EM_JS(void, driver_unwatchpaints, (void *watch), {
    var driver = Module["driver"];
    driver.paintwatches = driver.paintwatches.filter(function(one) { return one.watch !== watch; });
});

// The open box: its caption, its text, its frame (left, top, right, bottom)
// and whether it is modal; 0 when none is open.
EM_JS(int, driver_readbox, (char **caption, char **text, int *frame, int *modal), {
    var box = document.querySelector("dialog.box");
    if (!box || !box.open) return 0;
    var driver = Module["driver"];
    HEAPU32[caption >> 2] = driver.copy(box.querySelector(".caption").textContent);
    HEAPU32[text >> 2] = driver.copy(box.querySelector("#boxtext").textContent);
    var rect = box.getBoundingClientRect();
    [rect.left, rect.top, rect.right, rect.bottom].forEach(function(side, at) {
        HEAP32[(frame >> 2) + at] = Math.round(side);
    });
    HEAP32[modal >> 2] = box.matches(":modal") ? 1 : 0;
    return 1;
});

// A key in the open box, at what holds the keyboard there; whether the box
// has closed.
EM_JS(int, driver_keyinbox, (const char *name, const char *typed, int control_held), {
    var box = document.querySelector("dialog.box");
    if (!box || !box.open) return 0;
    var at = box.contains(document.activeElement) ? document.activeElement : box;
    Module["driver"].key(at, UTF8ToString(name), UTF8ToString(typed), false, !!control_held);
    return box.open ? 0 : 1;
});

EM_JS(void, driver_closebox, (), {
    var box = document.querySelector("dialog.box");
    if (!box || !box.open) return;
    Module["driver"].mouse(box.querySelector("button"), true, 0, 1, 1);
    Module["driver"].mouse(box.querySelector("button"), false, 0, 1, 1);
});

EM_JS(void, driver_install, (), {
    if (Module["driver"]) return;
    var elementof = function(id) { return document.getElementById("control" + id); };
    // Each picture the page puts on a control's canvas is a paint of that
    // control: its watches learn of it as it lands.
    var paintwatches = [];
    var put = CanvasRenderingContext2D.prototype.putImageData;
    CanvasRenderingContext2D.prototype.putImageData = function() {
        put.apply(this, arguments);
        var element = this.canvas.parentElement;
        Module["driver"].paintwatches.forEach(function(one) {
            if (elementof(one.element) === element) Module["_quorvex_testpainted"](one.watch);
        });
    };
    var focusable = "input, textarea, button, select, [tabindex]";
    var editable = function(element) {
        return element && (element.tagName === "INPUT" || element.tagName === "TEXTAREA") &&
            !element.readOnly && !element.disabled;
    };
    var input = function(field, kind, data) {
        field.dispatchEvent(new InputEvent("input", {inputType: kind, data: data, bubbles: true}));
    };
    Module["driver"] = {
        pressed: null,
        paintwatches: paintwatches,
        el: elementof,
        // Whether the player sees the element: on the page, laid out, not
        // hidden.
        shown: function(element) {
            if (!element || !element.isConnected || !element.getClientRects().length) return false;
            return !element.checkVisibility || element.checkVisibility({visibilityProperty: true});
        },
        // A text as the C++ side takes it: UTF-8 on the heap, freed there.
        copy: function(text) {
            var length = lengthBytesUTF8(text) + 1;
            var at = _malloc(length);
            stringToUTF8(text, at, length);
            return at;
        },
        // A key as the browser sends it: down and up to the element, and in
        // between, unless a listener stopped it, what the key does there.
        // No key comes with text typed alone, as an input method types it.
        key: function(target, name, text, shift, control) {
            target = target || document.activeElement || document.body;
            var init = {key: name === "" ? text : name, bubbles: true, cancelable: true,
                        composed: true, shiftKey: shift, ctrlKey: control};
            if (name === "" && text.length === 1 && /[a-z]/i.test(text))
                init.code = "Key" + text.toUpperCase();
            var go = name === "Unidentified" ||
                target.dispatchEvent(new KeyboardEvent("keydown", init));
            if (go) this.act(target, name, text, control);
            if (name !== "Unidentified") target.dispatchEvent(new KeyboardEvent("keyup", init));
        },
        act: function(target, name, text, control) {
            if ((name === "Enter" || name === " ") && target.tagName === "BUTTON") {
                target.click();
                return;
            }
            if (!editable(target) || control) return;
            var start = target.selectionStart, end = target.selectionEnd;
            if (name === "" || name === "Unidentified") {
                target.setRangeText(text, start, end, "end");
                input(target, "insertText", text);
            } else if (name === "Backspace" || name === "Delete") {
                if (start === end) {
                    if (name === "Backspace" && start > 0) --start;
                    else if (name === "Delete" && end < target.value.length) ++end;
                    else return;
                }
                target.setRangeText("", start, end, "end");
                input(target, name === "Backspace" ? "deleteContentBackward" : "deleteContentForward",
                      null);
            } else if (name === "Home") {
                target.setSelectionRange(0, 0);
            }
        },
        // A button of the mouse pressed or released at (x, y) of the element,
        // where the browser finds what lies there. A press gives the keyboard
        // to what it presses, or takes it from everything; the left button's
        // release where it was pressed clicks.
        mouse: function(element, down, button, x, y) {
            var place = element.getBoundingClientRect();
            var px = place.left + x, py = place.top + y;
            var at = document.elementFromPoint(px, py) || element;
            var init = {bubbles: true, cancelable: true, composed: true, button: button === 0 ? 0 : 2,
                        buttons: down ? (button === 0 ? 1 : 2) : 0, clientX: px, clientY: py};
            // A disabled control (the log) gets no mouse events, only the
            // pointer's: its press takes the keyboard from everything.
            if (at.closest(":disabled")) {
                if (down && document.activeElement) document.activeElement.blur();
                at.dispatchEvent(new PointerEvent(down ? "pointerdown" : "pointerup", init));
                this.pressed = null;
                return;
            }
            var go = at.dispatchEvent(new MouseEvent(down ? "mousedown" : "mouseup", init));
            if (down) {
                this.pressed = at;
                if (!go) return;
                var taker = at.closest(focusable);
                if (taker && !taker.disabled) taker.focus();
                else if (document.activeElement) document.activeElement.blur();
                return;
            }
            var pressed = this.pressed;
            this.pressed = null;
            if (!pressed || button !== 0) return;
            var common = pressed;
            while (common && !common.contains(at)) common = common.parentElement;
            if (common && !(common.disabled)) common.dispatchEvent(new MouseEvent("click", init));
        },
        // What a screen reader reads for the element, from the browser's own
        // accessibility (Chromium's computed name): a panel is read as the
        // button its caption is, a label as its text.
        name: function(element) {
            var read = element.querySelector(":scope > button.caption") || element;
            if (read.tagName === "LABEL") return read.textContent;
            return read.computedName || "";
        },
        // What it reads beside the name: the element's description (the
        // browser's own tree is read by e2e/web/access.py).
        description: function(element) {
            return element.getAttribute("aria-description") || "";
        },
    };
});
// clang-format on

// The driver's names of the keys, as the browser names them; a character
// key is named by its text (the empty name), text alone by no key at all.
const char *keyname(testkey key) {
    switch (key) {
    case testkey::character:
        return "";
    case testkey::textonly:
        return "Unidentified";
    case testkey::backspace:
        return "Backspace";
    case testkey::deletekey:
        return "Delete";
    case testkey::home:
        return "Home";
    case testkey::enter:
        return "Enter";
    case testkey::escape:
        return "Escape";
    case testkey::tab:
        return "Tab";
    }
    return "";
}

// A key sent to the control, or with none wherever the window's keyboard
// focus is.
void sendkey(const TControlHandle *control, const TControlHandle *window, const keypress &pressed) {
    driver_key(control, window, keyname(pressed.key), pressed.typed.c_str(),
               holds(pressed.modifiers, held::shift) ? 1 : 0,
               holds(pressed.modifiers, held::control) ? 1 : 0);
}

std::string taken(char *copied) {
    std::string text = copied != nullptr ? copied : "";
    std::free(copied);
    return text;
}

class PaintWatch : public TestDriver::Watch {
  public:
    PaintWatch(const TControlHandle &control, std::function<void()> painted)
        : painted_(std::move(painted)) {
        driver_watchpaints(&control, this);
    }
    ~PaintWatch() override { driver_unwatchpaints(this); }
    void painted() const { painted_(); }

  private:
    std::function<void()> painted_;
};

class BoxWatch : public TestDriver::Watch {
  public:
    explicit BoxWatch(std::function<void(const TestDriver::Box &)> opened)
        : opened_(std::move(opened)) {
        watchrealboxes([this] {
            char *caption = nullptr;
            char *text = nullptr;
            int frame[4] = {};
            int modal = 0;
            if (driver_readbox(&caption, &text, frame, &modal) == 0) return;
            opened_({taken(caption), taken(text), rectof(frame), modal != 0});
            driver_closebox();
        });
    }
    ~BoxWatch() override { watchrealboxes({}); }

  private:
    std::function<void(const TestDriver::Box &)> opened_;
};

struct PageConnection : DesktopConnection {};

class WebDriver : public TestDriver {
  public:
    WebDriver() { driver_install(); }

    bool show(TForm &window) override {
        window.ShowCentred();
        return onscreen(window);
    }

    void press(TControl &control, button pressed, int x, int y) override {
        driver_mouse(&control.handle(), 1, pressed == button::left ? 0 : 2, x, y);
    }

    void release(TControl &control, button released, int x, int y) override {
        driver_mouse(&control.handle(), 0, released == button::left ? 0 : 2, x, y);
    }

    void key(TControl &control, const keypress &pressed) override {
        sendkey(&control.handle(), nullptr, pressed);
    }

    void keyatfocus(TForm &window, const keypress &pressed) override {
        sendkey(nullptr, &window.handle(), pressed);
    }

    // The page lays out and paints when it is asked: nothing waits.
    void processevents() override {}

    TRect desktoparea() override {
        int place[4];
        page_screen(place);
        return rectof(place);
    }

    bool onscreen(const TControl &control) override { return driver_shown(&control.handle()) != 0; }

    bool showsat(const TForm &window, const TControl &control, int x, int y) override {
        return driver_showsat(&window.handle(), &control.handle(), x, y) != 0;
    }

    bool framed(const TForm &window) override { return driver_framed(&window.handle()) != 0; }

    TCursor pointer(TControl &control) override {
        return driver_handpointer(&control.handle()) != 0 ? crHandPoint : crDefault;
    }

    std::unique_ptr<Watch> watchpaints(TControl &control, std::function<void()> painted) override {
        return std::make_unique<PaintWatch>(control.handle(), std::move(painted));
    }

    std::string screenreadername(TControl &control) override {
        return taken(driver_name(&control.handle()));
    }

    std::string screenreaderdescription(TControl &control) override {
        return taken(driver_description(&control.handle()));
    }

    std::unique_ptr<Watch> watchboxes(std::function<void(const Box &)> opened) override {
        return std::make_unique<BoxWatch>(std::move(opened));
    }

    bool quitkeyinbox() override { return driver_keyinbox("", quitkeypress.typed.c_str(), 1) != 0; }
};

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void quorvex_testpainted(void *watch) {
    static_cast<const PaintWatch *>(watch)->painted();
}

TestDriver &testdriver() {
    static WebDriver driver;
    return driver;
}

// The page is the desktop, and always there: the program connects to it as
// the game does, Quit key included.
std::unique_ptr<DesktopConnection> opendesktop(int &argc, char **argv) {
    Application.Initialize(argc, argv);
    testdriver();
    return std::make_unique<PageConnection>();
}
