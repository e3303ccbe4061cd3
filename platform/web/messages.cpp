// The real message boxes: a modal dialog of the page, placed beside the
// program's picture. The program waits inside show() until the box has
// closed (the player dismissed it, or pressed the Quit key), the page
// running on meanwhile (Asyncify).
#include "platform/messages.h"
#include "platform/backend/backend.h"
#include "platform/web/desktop.h"
#include "platform/web/page.h"
#include "platform/web/testhooks.h"

#include <emscripten/emscripten.h>

#include <utility>

namespace {

// Milliseconds between two looks at whether the box is still open. (A wait
// on the box's close event would resume the program from a promise, outside
// the runtime's timers: a program that ended after it, a replay left with
// Ctrl+Q in a box, would never be seen to end.)
constexpr unsigned waitstep = 15;

class ModalBoxes : public MessageSink {
  public:
    void show(messagekind kind, const std::string &caption, const std::string &text) override {
        const int page = web::connection();
        page_openbox(page, kind == messagekind::error, caption.data(), caption.size(), text.data(),
                     text.size());
        int box[4];
        int screen[4];
        page_boxrect(page, box);
        page_screen(screen);
        const TRect place = placebox(rectof(box), shownpicture(), rectof(screen));
        page_movebox(page, place.Left, place.Top);
        if (const auto *desktop = TApplication::Desktop::current();
            desktop != nullptr && desktop->boxwatch) {
            const auto watch = desktop->boxwatch; // which may end the watch
            watch();
        }
        // A replay's box closes by itself after its pause. The Quit key
        // closes it too, and the program learns of the key as it is pressed.
        const int pause = boxpause();
        for (int waited = 0; page_boxopen(page) != 0; waited += static_cast<int>(waitstep)) {
            if (pause > 0 && waited >= pause) page_closebox(page);
            emscripten_sleep(waitstep);
        }
        page_closedbox(page);
    }
};

} // namespace

void watchrealboxes(std::function<void()> opened) {
    if (auto *desktop = TApplication::Desktop::current()) desktop->boxwatch = std::move(opened);
}

MessageSink &modalboxes() {
    static ModalBoxes boxes;
    return boxes;
}
