#include "platform/messages.h"

#include "platform/application.h"
#include "platform/boxplacement.h"
#include "platform/quitkey.h"

#include "platform/widgets.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>

namespace {

// Pixels a title bar takes beside its caption: the window's icon, three
// buttons and the margins.
constexpr int titlebarroom = 144;

boxrect plain(const QRect &rect) {
    return {rect.left(), rect.top(), rect.width(), rect.height()};
}

// The largest picture the program shows, on the desktop; none when it shows
// none.
boxrect shownpicture() {
    QRect largest;
    QWidgetList widgets;
    for (const QWidget *window : QApplication::topLevelWidgets())
        widgets += window->findChildren<QWidget *>();
    for (const QWidget *child : widgets) {
        if (dynamic_cast<const ImageWidget *>(child) == nullptr || !child->isVisible()) continue;
        const QRect shown(child->mapToGlobal(QPoint(0, 0)), child->size());
        if (largest.isNull() || shown.width() * shown.height() > largest.width() * largest.height())
            largest = shown;
    }
    return plain(largest);
}

// Keeps the box at least captionwidth() wide; call before it is shown.
void widenforcaption(QMessageBox &box) {
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (grid == nullptr) return;
    grid->addItem(new QSpacerItem(captionwidth(box.windowTitle()), 0, QSizePolicy::Fixed,
                                  QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

// A box that moves beside the program's picture once it knows its size.
class PlacedBox : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;

  protected:
    void showEvent(QShowEvent *event) override {
        QMessageBox::showEvent(event);
        const boxrect place =
            placebox(plain(frameGeometry()), shownpicture(), plain(screen()->availableGeometry()));
        move(place.left, place.top);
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

int captionwidth(const QString &caption) {
    const QFontMetrics title(QApplication::font("QMdiSubWindowTitleBar"));
    return title.horizontalAdvance(caption) + titlebarroom;
}

MessageSink *setmessagesink(MessageSink *sink) {
    MessageSink *previous = current;
    current = sink != nullptr ? sink : &modalboxes;
    return previous == &modalboxes ? nullptr : previous;
}
