#include "platform/application.h"

#include "platform/quitkey.h"

#include <QApplication>

TApplication Application;

TApplication::TApplication() = default;
TApplication::~TApplication() = default;

void TApplication::Initialize(int &argc, char **argv) {
    if (QApplication::instance() == nullptr) qt_ = std::make_unique<QApplication>(argc, argv);
    installquitkey();
}

int TApplication::Run() {
    int result = 0;
    if (MainForm != nullptr) {
        MainForm->ShowCentred();
        result = QApplication::exec();
    }
    MainForm = nullptr;
    forms_.clear();
    qt_.reset();
    return result;
}
