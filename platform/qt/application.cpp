#include "platform/application.h"

#include "platform/quitkey.h"

#include <QApplication>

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
