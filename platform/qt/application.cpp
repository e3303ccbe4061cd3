#include "platform/application.h"

#include "platform/backend/backend.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDirIterator>
#include <QEvent>
#include <QFileInfo>
#include <QIcon>
#include <QTimer>
#include <QWidget>

// Qt's application object: made here unless the program made one already.
struct TApplication::Desktop {
    Desktop(int &argc, char **argv) : qt(argc, argv) {}
    QApplication qt;
};

void TApplication::EndDesktop::operator()(Desktop *desktop) const {
    delete desktop;
}

TApplication::Desktop *connectdesktop(int &argc, char **argv) {
    if (QApplication::instance() != nullptr) return nullptr;
    return new TApplication::Desktop(argc, argv);
}

namespace {

// Gives the windows the icon theme's icon of this name, if the theme has
// one, once the first window has been painted and the program waits for
// the player. Looking an icon up in the theme reads the theme's index and
// tries a file in each of its folders, on a desktop some ten milliseconds:
// the window shows first, with the icon built in, and the theme's may
// replace it a moment later.
class ThemeIcon : public QObject {
  public:
    ThemeIcon(const QString &name, const QIcon &builtin)
        : QObject(QCoreApplication::instance()), name_(name), builtin_(builtin) {
        QCoreApplication::instance()->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->isWindow()) {
            QCoreApplication::instance()->removeEventFilter(this);
            connect(
                QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                [this] { QTimer::singleShot(0, this, &ThemeIcon::lookup); },
                Qt::SingleShotConnection);
        }
        return false;
    }

  private:
    void lookup() {
        const QIcon themed = QIcon::fromTheme(name_, builtin_);
        if (themed.cacheKey() != builtin_.cacheKey()) QApplication::setWindowIcon(themed);
        deleteLater();
    }

    QString name_;
    QIcon builtin_;
};

} // namespace

void TApplication::SetDesktopEntry(const std::string &appid) {
    const QString name = QString::fromStdString(appid);
    QGuiApplication::setDesktopFileName(name);
    QIcon builtin;
    QDirIterator pictures(QStringLiteral(":/icons"), QDirIterator::Subdirectories);
    while (pictures.hasNext()) {
        const QString file = pictures.next();
        if (QFileInfo(file).completeBaseName() == name) builtin.addFile(file);
    }
    QApplication::setWindowIcon(builtin);
    new ThemeIcon(name, builtin);
}

int runeventloop() {
    return QApplication::exec();
}
