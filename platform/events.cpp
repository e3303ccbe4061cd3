// The events' run, and the error box of an exception nobody caught.
#include "platform/events.h"

#include "platform/messages.h"
#include "platform/sysutils.h"

#include <string>

void dispatchevent(const TNotifyEvent &handler, TObject *sender) {
    if (!handler) return;
    try {
        handler(sender);
    } catch (const std::exception &error) {
        showexception(error);
    }
}

void showexception(const std::exception &error) {
    const auto *ours = dynamic_cast<const Exception *>(&error);
    ShowErrorBox(ours != nullptr ? ours->Message() : std::string(error.what()));
}
