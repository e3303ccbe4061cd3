#include "platform/application.h"

#include "platform/quitkey.h"

#include <QApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QIcon>

TApplication Application;

struct TApplication::Desktop {
    Desktop(int &argc, char **argv) : qt(argc, argv) {}
    QApplication qt;
};

TApplication::TApplication() = default;
TApplication::~TApplication() = default;

void TApplication::Initialize(int &argc, char **argv) {
    if (QApplication::instance() == nullptr) desktop_ = std::make_unique<Desktop>(argc, argv);
    installquitkey();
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

int TApplication::Run() {
    int result = 0;
    if (MainForm != nullptr) {
        MainForm->ShowCentred();
        result = QApplication::exec();
    }
    MainForm = nullptr;
    forms_.clear();
    desktop_.reset();
    return result;
}
