#include "platform/application.h"

#include "platform/backend/backend.h"

#include <QApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QIcon>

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

void TApplication::SetDesktopEntry(const std::string &appid) {
    const QString name = QString::fromStdString(appid);
    QGuiApplication::setDesktopFileName(name);
    QIcon builtin;
    QDirIterator pictures(QStringLiteral(":/icons"), QDirIterator::Subdirectories);
    while (pictures.hasNext()) {
        const QString file = pictures.next();
        if (QFileInfo(file).completeBaseName() == name) builtin.addFile(file);
    }
    QApplication::setWindowIcon(QIcon::fromTheme(name, builtin));
}

int runeventloop() {
    return QApplication::exec();
}
