#include "platform/messages.h"

#include "platform/application.h"
#include "platform/qt/boxplacement.h"
#include "platform/quitkey.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>

namespace {

// A box that moves beside the program's picture once it knows its size.
class PlacedBox : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;

  protected:
    void showEvent(QShowEvent *event) override {
        QMessageBox::showEvent(event);
        const QRect place =
            placebox(frameGeometry(), shownpicture(), screen()->availableGeometry());
        move(place.topLeft());
    }
};

class ModalBoxes : public MessageSink {
  public:
    void show(messagekind kind, const std::string &caption, const std::string &text) override {
        if (leaving()) return;
        PlacedBox box(kind == messagekind::error ? QMessageBox::Critical : QMessageBox::NoIcon,
                      QString::fromStdString(caption), QString::fromStdString(text),
                      QMessageBox::Ok, QApplication::activeWindow());
        widenforcaption(box);
        box.exec();
    }
};

ModalBoxes modalboxes;

// The text as a box shows it: a control character (a NUL typed into a
// field, say) would end or garble the line, so each shows as its picture,
// U+2400 … U+241F; line breaks stay.
std::string shown(const std::string &text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (code < 0x20 && c != '\n') {
            out += "\xe2\x90";
            out += static_cast<char>(0x80 + code);
        } else {
            out += c;
        }
    }
    return out;
}

MessageSink *current = &modalboxes;

} // namespace

void ShowMessage(const std::string &text) {
    current->show(messagekind::message, Application.Title, shown(text));
}

void ShowErrorBox(const std::string &text) {
    current->show(messagekind::error, Application.Title, shown(text));
}

MessageSink *setmessagesink(MessageSink *sink) {
    MessageSink *previous = current;
    current = sink != nullptr ? sink : &modalboxes;
    return previous == &modalboxes ? nullptr : previous;
}
