#include "platform/backend/quitkey.h"
#include "platform/backend/backend.h"
#include "platform/qt/desktop.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace {

bool isquitkey(const QKeyEvent &key) {
    const QKeyCombination ctrlq(Qt::ControlModifier, Qt::Key_Q);
    return key.matches(QKeySequence::Quit) || key.keyCombination() == ctrlq;
}

// Ends the program: the open message box (if any) closes, and the main
// event loop stops once control is back in it. Without a running main loop
// (as in the tests) only the box closes.
void quitprogram() {
    notequitkey();
    if (QWidget *box = QApplication::activeModalWidget()) box->close();
    QCoreApplication::quit();
}

} // namespace

bool qt::QuitKeyFilter::eventFilter(QObject *, QEvent *event) {
    if (event->type() != QEvent::KeyPress || !isquitkey(*static_cast<QKeyEvent *>(event)))
        return false;
    quitprogram();
    return true;
}

// The filter is the application's child, and goes with it or with the
// desktop connection, whichever ends first.
void installquitkey() {
    TApplication::Desktop *desktop = TApplication::Desktop::current();
    QCoreApplication *app = QCoreApplication::instance();
    if (desktop == nullptr || app == nullptr || desktop->quitkey != nullptr) return;
    desktop->quitkey = new qt::QuitKeyFilter(app);
    app->installEventFilter(desktop->quitkey);
}

// Qt's quit outside a running loop leaves nothing behind.
void forgetquitrequest() {}
