// The real message boxes: a modal dialog of the page, placed beside the
// program's picture. The program waits inside show() until the player has
// dismissed the box, the page running on meanwhile (Asyncify).
#include "platform/backend/backend.h"
#include "platform/web/desktop.h"
#include "platform/web/page.h"

#include <emscripten/emscripten.h>

namespace {

// Milliseconds between two looks at whether the box is still open.
constexpr unsigned waitstep = 15;

class ModalBoxes : public MessageSink {
  public:
    void show(messagekind kind, const std::string &caption, const std::string &text) override {
        page_openbox(kind == messagekind::error, caption.data(), caption.size(), text.data(),
                     text.size());
        int box[4];
        int screen[4];
        page_boxrect(box);
        page_screen(screen);
        const TRect place = placebox(rectof(box), shownpicture(), rectof(screen));
        page_movebox(place.Left, place.Top);
        while (page_boxopen())
            emscripten_sleep(waitstep);
        if (page_quitpressed()) web::quitkeypressed();
    }
};

} // namespace

MessageSink &modalboxes() {
    static ModalBoxes boxes;
    return boxes;
}
