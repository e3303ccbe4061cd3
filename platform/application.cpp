// What every backend's application shares: the object itself and its run.
#include "platform/application.h"

#include "platform/backend/backend.h"
#include "platform/backend/quitkey.h"
#include "platform/messages.h"
#include "platform/sysutils.h"

TApplication Application;

TApplication::TApplication() = default;
TApplication::~TApplication() = default;

void TApplication::Initialize(int &argc, char **argv, bool unseen) {
    if (desktop_ == nullptr) desktop_.reset(connectdesktop(argc, argv, unseen));
    installquitkey();
}

int TApplication::Run() {
    int result = 0;
    if (MainForm != nullptr) {
        MainForm->ShowCentred();
        result = runeventloop();
    }
    Finish();
    return result;
}

void TApplication::Finish() {
    // The windows go before the desktop connection they were made on.
    MainForm = nullptr;
    forms_.clear();
    desktop_.reset();
}

bool TApplication::Pause(int milliseconds) {
    if (!leaving()) runeventsfor(milliseconds);
    return !leaving();
}

void TApplication::HandleException(const std::exception &error) {
    showexception(error);
}
