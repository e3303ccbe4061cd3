#pragma once
// The one way every check begins a mission: the four settings typed into
// their fields, then a click on Begin Mission, as the player does it.
#include "app/form1.h"

#include <string>

// The settings as typed, each field's text; by default what the settings
// screen shows when it opens.
struct missionsettings {
    std::string screensize = "61", level = "22", actors = "7", walls = "20";
};

// Sets the four fields' texts (their change events run as when typed) and
// clicks Begin Mission through the test driver. Returns when the mission
// start is done: the boxes it shows are recorded by then.
void beginmission(TForm1 &form, const missionsettings &settings = {});
