// The skeleton of a desktop backend: every function and member a backend
// provides (platform/backend/backend.h), each doing nothing. It is compiled
// by the test build and linked into nothing, so the list and the backends
// cannot disagree unseen. A new backend starts as a copy of this file.
#include "platform/backend/backend.h"

#include "platform/controls.h"

// The control on the desktop.
struct TControlHandle {};

// The connection to the desktop, the one owner of the backend's state.
struct TApplication::Desktop {};

void TApplication::EndDesktop::operator()(Desktop *desktop) const {
    delete desktop;
}
void TApplication::SetDesktopEntry(const std::string &) {}

TApplication::Desktop *connectdesktop(int &, char **, bool) {
    return nullptr;
}
void destroycontrol(TControlHandle *handle) {
    delete handle;
}
void showcaption(TControlHandle &, const std::string &) {}
int captionwidth(const TControlHandle &) {
    return 0;
}
void showline(TControlHandle &, const std::string &, bool) {}
void showcanvas(TControlHandle &, const TCanvas &) {}
void describecontrol(TControlHandle &, const std::string &) {}
void selecttext(TControlHandle &) {}
void centrewindow(TControlHandle &) {}
void raisewindow(TControlHandle &) {}
TRect shownplace(const TControlHandle &) {
    return {};
}
// The desktop's boxes; this one shows none.
class NoBoxes : public MessageSink {
  public:
    void show(messagekind, const std::string &, const std::string &) override {}
};
MessageSink &modalboxes() {
    static NoBoxes none;
    return none;
}
void installquitkey() {}
void forgetquitrequest() {}
int runeventloop() {
    return 0;
}
void runeventsfor(int) {}

// ---- the controls' members

int TControl::Left() const {
    return 0;
}
int TControl::Top() const {
    return 0;
}
int TControl::Width() const {
    return 0;
}
int TControl::Height() const {
    return 0;
}
void TControl::SetBounds(int, int, int, int) {}
void TControl::SetVisible(bool visible) {
    visible_ = visible;
}
bool TControl::Enabled() const {
    return true;
}
void TControl::SetEnabled(bool) {}
void TControl::SetCursor(TCursor cursor) {
    cursor_ = cursor;
}
void TControl::SetColor(TColor colour) {
    colour_ = colour;
}
void TControl::SetFont(const std::string &, int, TColor) {}
void TControl::SetAccessibleName(const std::string &) {}
void TControl::SetFocus() {}
bool TControl::Focused() const {
    return false;
}

TForm::TForm() : TControl(new TControlHandle, nullptr) {}
void TForm::Close() {}

TPanel::TPanel(TControl &parent) : TControl(new TControlHandle, &parent) {}
void TPanel::SetRaised(bool) {}

TLabel::TLabel(TControl &parent) : TControl(new TControlHandle, &parent) {}
void TLabel::SetFocusControl(TControl &) {}

TEdit::TEdit(TControl &parent) : TControl(new TControlHandle, &parent) {}
std::string TEdit::Text() const {
    return {};
}
void TEdit::SetText(const std::string &) {}
bool TEdit::ReadOnly() const {
    return false;
}
void TEdit::SetReadOnly(bool) {}
void TEdit::SetBorder(bool) {}

TMemo::TMemo(TControl &parent) : TControl(new TControlHandle, &parent) {}
void TMemo::SetBorder(bool) {}

TImage::TImage(TControl &parent) : TControl(new TControlHandle, &parent) {}
void TImage::Refresh() {}
