#include "platform/messages.h"

#include "platform/application.h"

#include <QApplication>
#include <QMessageBox>

namespace {

class ModalBoxes : public MessageSink {
  public:
    void show(messagekind kind, const std::string &caption, const std::string &text) override {
        QMessageBox box(kind == messagekind::error ? QMessageBox::Critical : QMessageBox::NoIcon,
                        QString::fromStdString(caption), QString::fromStdString(text),
                        QMessageBox::Ok, QApplication::activeWindow());
        box.exec();
    }
};

ModalBoxes modalboxes;
MessageSink *current = &modalboxes;

} // namespace

void ShowMessage(const std::string &text) {
    current->show(messagekind::message, Application.Title, text);
}

void ShowErrorBox(const std::string &text) {
    current->show(messagekind::error, Application.Title, text);
}

MessageSink *setmessagesink(MessageSink *sink) {
    MessageSink *previous = current;
    current = sink != nullptr ? sink : &modalboxes;
    return previous == &modalboxes ? nullptr : previous;
}
