#include "platform/quitkey.h"

namespace {

bool quitpressed = false;

} // namespace

void quitkeypressed() {
    quitpressed = true;
}

bool leaving() {
    return quitpressed;
}

// For tests only (declared in testsupport/quitkeytesting.h): the next test
// shows its boxes again.
void stayafterquitkey();
void stayafterquitkey() {
    quitpressed = false;
}
