#include "platform/events.h"

#include "platform/application.h"

#include <exception>

void dispatchevent(const TNotifyEvent &handler, TObject *sender) {
    if (!handler) return;
    try {
        handler(sender);
    } catch (const std::exception &error) {
        Application.HandleException(error);
    }
}
