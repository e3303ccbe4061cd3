// The program in the page: main() sets the game up and returns to the
// browser, which keeps the program alive; from then on each click, each
// change of a field and each Tab calls one of the entries below: at once,
// or, when it comes while the program handles another, once that is done
// (page.js queues it).
#include "platform/application.h"

#include "platform/backend/backend.h"
#include "platform/backend/entries.h"
#include "platform/backend/quitkey.h"
#include "platform/web/controlhandle.h"
#include "platform/web/desktop.h"

#include <emscripten/emscripten.h>

#include <cstddef>
#include <string>

// The page drops what it kept of the connection, and its listeners.
void TApplication::EndDesktop::operator()(Desktop *desktop) const {
    page_disconnect(desktop->page);
    delete desktop;
}

// The page goes on meanwhile: the program waits as a box waits (Asyncify).
// Its clicks and typing do not reach the program while it waits here (a
// replay from the page's address pausing between its keys): the Quit key
// alone does.
void runeventsfor(int milliseconds) {
    page_hold(web::connection(), 1);
    emscripten_sleep(static_cast<unsigned>(milliseconds));
    page_hold(web::connection(), 0);
}

TApplication::Desktop *connectdesktop(int &, char **, bool) {
    auto *desktop = new TApplication::Desktop;
    desktop->page = page_connect();
    return desktop;
}

// The page is the program's entry; its title and icon are the page's own.
void TApplication::SetDesktopEntry(const std::string &) {}

// The browser runs the events: the program's setup ends here, with the
// program alive, and the run goes on in the entries below, until one of them
// answers that the program is to end.
int runeventloop() {
    if (auto *desktop = TApplication::Desktop::current()) desktop->running = true;
    page_run();
    emscripten_exit_with_live_runtime();
    return 0;
}

void installquitkey() {
    page_installquitkey(web::connection());
}

// The Quit key leaves no request of its own here: the program ends once the
// event is done while leaving() says it was pressed (endnow).
void forgetquitrequest() {}

namespace {

// Whether the program is to end now that the event is done, its main
// window closed or the Quit key pressed: the entries answer it, and the
// page then ends the program (page.js), once control is back in the page.
int endnow() {
    const auto *desktop = TApplication::Desktop::current();
    return desktop != nullptr && desktop->running && (desktop->ending || leaving()) ? 1 : 0;
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int quorvex_click(TControlHandle *control) {
    controlclicked(*control);
    return endnow();
}

// The field's text comes with its change, in the page's memory for it.
EMSCRIPTEN_KEEPALIVE int quorvex_changed(TControlHandle *control, const char *text,
                                         std::size_t length) {
    fieldtyped(*control, std::string(text, length));
    return endnow();
}

EMSCRIPTEN_KEEPALIVE int quorvex_return(TControlHandle *control) {
    pressreturn(*control);
    return endnow();
}

// The Tab key, pressed in a field or in its window itself, with Shift or
// without (platform/backend/entries.h).
EMSCRIPTEN_KEEPALIVE int quorvex_tab(TControlHandle *at) {
    presstab(*at, false);
    return endnow();
}

EMSCRIPTEN_KEEPALIVE int quorvex_backtab(TControlHandle *at) {
    presstab(*at, true);
    return endnow();
}

// The Quit key, also while a box is open: the box then closes (keys.js).
EMSCRIPTEN_KEEPALIVE int quorvex_quitkey(TControlHandle *) {
    notequitkey();
    return endnow();
}
}
