/*
 * Keeps one flag: notequitkey sets it, leaving reads it, resetquitkey clears it with the desktop's
 * request.
 */
#include "platform/backend/quitkey.h"

#include "platform/backend/backend.h"
#include "platform/backend/testhooks.h"

namespace {

bool quitpressed = false;

} // namespace

void notequitkey() {
    quitpressed = true;
}

bool leaving() {
    return quitpressed;
}

void resetquitkey() {
    quitpressed = false;
    forgetquitrequest();
}
