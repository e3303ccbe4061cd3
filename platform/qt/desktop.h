#pragma once
// The Qt backend's connection to the desktop, and the one owner of the state
// the backend keeps: made by Application.Initialize, over the program's own
// QApplication or a check's, and ended with the program.
#include "platform/application.h"
#include "platform/messages.h"

#include <QApplication>
#include <QObject>
#include <QPointer>

#include <memory>

namespace qt {

// The desktop's real message boxes, each placed by the box rule
// (platform/qt/messages.cpp).
class ModalBoxes : public MessageSink {
  public:
    void show(messagekind kind, const std::string &caption, const std::string &text) override;
};

// Sees every key press of the program before the widget it goes to, and
// ends the program at the Quit key (platform/qt/quitkey.cpp).
class QuitKeyFilter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// Tells Qt's accessibility how to describe our own widgets to a screen
// reader, or stops telling it (platform/qt/accessibility.cpp).
void describecontrols(bool described);

} // namespace qt

struct TDesktop {
    TDesktop(int &argc, char **argv);
    ~TDesktop();
    TDesktop(const TDesktop &) = delete;
    TDesktop &operator=(const TDesktop &) = delete;

    // The program's connection; nullptr before Initialize.
    static TDesktop *current() { return Application.desktop_.get(); }

    // Qt's application object when the program made none of its own.
    std::unique_ptr<QApplication> own;
    qt::ModalBoxes boxes;
    // The Quit key's watch, once installed: the application's child.
    QPointer<qt::QuitKeyFilter> quitkey;
};
