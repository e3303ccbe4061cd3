#pragma once
// What each backend gives the shared message code: the sink that opens the
// desktop's real modal boxes. Only the platform sees this file.
#include "platform/messages.h"

MessageSink &modalboxes();
