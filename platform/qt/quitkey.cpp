#include "platform/backend/quitkey.h"
#include "platform/backend/backend.h"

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

class QuitKeyFilter : public QObject {
  public:
    using QObject::QObject;

  protected:
    // Sees every key press of the program before the widget it goes to.
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() != QEvent::KeyPress || !isquitkey(*static_cast<QKeyEvent *>(event)))
            return false;
        quitprogram();
        return true;
    }
};

} // namespace

void installquitkey() {
    // The filter is the application's child and goes with it.
    static QPointer<QuitKeyFilter> installed;
    QCoreApplication *app = QCoreApplication::instance();
    if (app == nullptr || installed != nullptr) return;
    installed = new QuitKeyFilter(app);
    app->installEventFilter(installed);
}

// Qt's quit outside a running loop leaves nothing behind.
void forgetquitrequest() {}
