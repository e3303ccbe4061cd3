#include "platform/application.h"

#include "platform/backend/backend.h"
#include "platform/qt/desktop.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDirIterator>
#include <QEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QIcon>
#include <QTimer>
#include <QWidget>

// Qt's application object is made here unless the program made one
// already (a check's own).
TDesktop::TDesktop(int &argc, char **argv) {
    if (QApplication::instance() == nullptr) own = std::make_unique<QApplication>(argc, argv);
    qt::describecontrols(true);
}

TDesktop::~TDesktop() {
    delete quitkey;
    qt::describecontrols(false);
}

void TApplication::EndDesktop::operator()(Desktop *desktop) const {
    delete desktop;
}

TApplication::Desktop *connectdesktop(int &argc, char **argv, bool unseen) {
    // Qt's own platform without a screen.
    if (unseen && QApplication::instance() == nullptr) qputenv("QT_QPA_PLATFORM", "offscreen");
    return new TApplication::Desktop(argc, argv);
}

namespace {

// Gives the windows their icon once the first window has been painted and
// the program waits for the player: the icon theme's icon of the program's
// name, or else the one built in. Both cost before the first paint what
// showing the window costs: the pictures built in are decoded at every size
// (and the image readers loaded, some ten milliseconds and a megabyte and a
// half), and looking the name up in the theme reads the theme's index and
// tries a file in each of its folders (on a desktop some ten milliseconds
// more). The window shows first, and its icon follows a moment later.
class LaterIcon : public QObject {
  public:
    explicit LaterIcon(const QString &name) : QObject(QCoreApplication::instance()), name_(name) {
        QCoreApplication::instance()->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->isWindow()) {
            QCoreApplication::instance()->removeEventFilter(this);
            connect(
                QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                [this] { QTimer::singleShot(0, this, &LaterIcon::give); },
                Qt::SingleShotConnection);
        }
        return false;
    }

  private:
    void give() {
        QIcon builtin;
        QDirIterator pictures(QStringLiteral(":/icons"), QDirIterator::Subdirectories);
        while (pictures.hasNext()) {
            const QString file = pictures.next();
            if (QFileInfo(file).completeBaseName() == name_) builtin.addFile(file);
        }
        QApplication::setWindowIcon(QIcon::fromTheme(name_, builtin));
        deleteLater();
    }

    QString name_;
};

} // namespace

void TApplication::SetDesktopEntry(const std::string &appid) {
    const QString name = QString::fromStdString(appid);
    QGuiApplication::setDesktopFileName(name);
    new LaterIcon(name);
}

int runeventloop() {
    return QApplication::exec();
}

void runeventsfor(int milliseconds) {
    // The Quit key ends every loop running, this one too.
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}
