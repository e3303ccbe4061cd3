#pragma once
// Events: what a control raises, and how a raised event runs.
#include <functional>

class TObject {
  public:
    virtual ~TObject() = default;
};

// An event handler; the sender is the control that raised the event.
using TNotifyEvent = std::function<void(TObject *sender)>;

// Runs an event handler. An exception that escapes it abandons the rest of
// the handler and ends in the application's error box (defined beside the
// application, platform/application.cpp).
void dispatchevent(const TNotifyEvent &handler, TObject *sender);
