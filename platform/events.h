#pragma once
// Events: what a control raises, and how a raised event runs.
#include <exception>
#include <functional>

class TObject {
  public:
    virtual ~TObject() = default;
};

// An event handler; the sender is the control that raised the event.
using TNotifyEvent = std::function<void(TObject *sender)>;

// Runs an event handler. An exception that escapes it abandons the rest of
// the handler and ends in the error box (showexception), as
// Application.HandleException ends it.
void dispatchevent(const TNotifyEvent &handler, TObject *sender);

// The error box of an exception that escaped: its message.
void showexception(const std::exception &error);
