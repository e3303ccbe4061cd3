// The program in the page: main() sets the game up and returns to the
// browser, which keeps the program alive; from then on each click and each
// change of a field calls one of the entries below, at once.
#include "platform/application.h"

#include "platform/backend/backend.h"
#include "platform/backend/quitkey.h"
#include "platform/web/controlhandle.h"
#include "platform/web/desktop.h"

#include <emscripten/emscripten.h>

void TApplication::EndDesktop::operator()(Desktop *desktop) const {
    delete desktop;
}

void TApplication::Initialize(int &, char **) {
    if (desktop_ == nullptr) desktop_.reset(new Desktop);
    installquitkey();
}

// The page is the program's entry; its title and icon are the page's own.
void TApplication::SetDesktopEntry(const std::string &) {}

// The browser runs the events: the program's setup ends here, with the
// program alive, and the run goes on in the entries below. It ends in
// endifasked().
int runeventloop() {
    page_run();
    emscripten_exit_with_live_runtime();
    return 0;
}

void installquitkey() {
    page_installquitkey();
}

void forgetquitrequest() {
    if (auto *desktop = TApplication::Desktop::current()) desktop->ending = false;
}

void web::quitkeypressed() {
    notequitkey();
    if (auto *desktop = TApplication::Desktop::current()) desktop->ending = true;
}

void web::endifasked() {
    auto *desktop = TApplication::Desktop::current();
    // The program's global objects (the application, its windows and their
    // elements) go, and the page says the game has ended.
    if (desktop != nullptr && desktop->ending) emscripten_force_exit(0);
}

extern "C" {

EMSCRIPTEN_KEEPALIVE void quorvex_click(TControlHandle *control) {
    if (control->clicked) control->clicked();
    web::endifasked();
}

EMSCRIPTEN_KEEPALIVE void quorvex_changed(TControlHandle *control) {
    if (control->changed) control->changed();
    web::endifasked();
}

EMSCRIPTEN_KEEPALIVE void quorvex_quitkey(TControlHandle *) {
    web::quitkeypressed();
    web::endifasked();
}
}
