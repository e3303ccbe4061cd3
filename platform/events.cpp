#include "platform/events.h"

#include "platform/application.h"
#include "platform/messages.h"

#include <exception>

void dispatchevent(const TNotifyEvent &handler, TObject *sender) {
    if (!handler) return;
    try {
        handler(sender);
    } catch (const std::exception &error) {
        Application.HandleException(error);
    }
}

void TApplication::HandleException(const std::exception &error) { ShowErrorBox(error.what()); }
