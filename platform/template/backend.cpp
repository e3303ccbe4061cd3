// The skeleton of a desktop backend: every function a backend provides
// (platform/backend/backend.h), each doing nothing. It is compiled by the
// test build and linked into nothing, so the list and the backends cannot
// disagree unseen. A new backend starts as a copy of this file.
#include "platform/backend/backend.h"

#include "platform/application.h"
#include "platform/messages.h"

// The control on the desktop.
struct TControlHandle {};

// The connection to the desktop, the one owner of the backend's state.
struct TDesktop {};

void TApplication::EndDesktop::operator()(Desktop *desktop) const {
    delete desktop;
}
void TApplication::SetDesktopEntry(const std::string &) {}

// ---- the desktop

TDesktop *connectdesktop(int &, char **, bool) {
    return nullptr;
}
void installquitkey() {}
void forgetquitrequest() {}
int runeventloop() {
    return 0;
}
void runeventsfor(int) {}
// The desktop's boxes; this one shows none.
class NoBoxes : public MessageSink {
  public:
    void show(messagekind, const std::string &, const std::string &) override {}
};
MessageSink &modalboxes() {
    static NoBoxes none;
    return none;
}

// ---- the controls

TControlHandle *makecontrol(controlkind, TControlHandle *) {
    return new TControlHandle;
}
void destroycontrol(TControlHandle *control) {
    delete control;
}
void placecontrol(TControlHandle &, int, int, int, int) {}
void showcontrol(TControlHandle &, bool) {}
void enablecontrol(TControlHandle &, bool) {}
void showcursor(TControlHandle &, TCursor) {}
void showcolour(TControlHandle &, TColor) {}
void showfont(TControlHandle &, const std::string &, int, TColor) {}
void namecontrol(TControlHandle &, const std::string &) {}
void describecontrol(TControlHandle &, const std::string &) {}
void showborder(TControlHandle &, bool) {}
int showcaption(TControlHandle &, const std::string &) {
    return 0;
}
void labelfield(TControlHandle &, TControlHandle &) {}
void showtext(TControlHandle &, const std::string &) {}
void showreadonly(TControlHandle &, bool) {}
void selecttext(TControlHandle &) {}
void showline(TControlHandle &, const std::string &, bool) {}
void showcanvas(TControlHandle &, const TCanvas &) {}
void repaint(TControlHandle &) {}
void focuscontrol(TControlHandle &) {}
bool hasfocus(const TControlHandle &) {
    return false;
}
TPoint centrewindow(TControlHandle &, int, int) {
    return {};
}
void closewindow(TControlHandle &) {}
TRect shownplace(const TControlHandle &) {
    return {};
}
