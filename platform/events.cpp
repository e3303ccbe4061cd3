#include "platform/events.h"

#include "platform/application.h"
#include "platform/messages.h"
#include "platform/sysutils.h"

#include <exception>
#include <string>

void dispatchevent(const TNotifyEvent &handler, TObject *sender) {
    if (!handler) return;
    try {
        handler(sender);
    } catch (const std::exception &error) {
        Application.HandleException(error);
    }
}

void TApplication::HandleException(const std::exception &error) {
    const auto *ours = dynamic_cast<const Exception *>(&error);
    ShowErrorBox(ours != nullptr ? ours->Message() : std::string(error.what()));
}
