/*
 * Shows the program's messages as modal Qt boxes, moved into place as they appear; control returns
 * to the caller once the box is closed.
 */
#include "platform/backend/backend.h"
#include "platform/qt/boxplacement.h"
#include "platform/qt/desktop.h"
#include "platform/qt/qtrect.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

using namespace qt;

namespace {

// A box that moves beside the program's picture once it knows its size.
class PlacedBox : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;

  protected:
    void showEvent(QShowEvent *event) override {
        // The base handler goes first because it fits the box to its text; measured earlier, the
        // frame could have another size.
        QMessageBox::showEvent(event);
        const TRect place = placebox(rectof(frameGeometry()), shownpicture(),
                                     rectof(screen()->availableGeometry()));
        move(place.Left, place.Top);
    }
};

} // namespace

void qt::ModalBoxes::show(messagekind kind, const std::string &caption, const std::string &text) {
    PlacedBox box(kind == messagekind::error ? QMessageBox::Critical : QMessageBox::NoIcon,
                  QString::fromStdString(caption), QString::fromStdString(text), QMessageBox::Ok,
                  QApplication::activeWindow());
    fitcaption(box);
    // With the box as the timer's context, closing it before the pause is over cancels the call.
    if (boxpause() > 0) QTimer::singleShot(boxpause(), &box, &QDialog::accept);
    box.exec();
}

// Needs a live desktop connection, which owns the boxes.
MessageSink &modalboxes() {
    return TApplication::Desktop::current()->boxes;
}
