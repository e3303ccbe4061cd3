/*
 * Fills in the four settings before clicking Panel1, because the click starts the mission with
 * what the fields hold.
 */
#include "testsupport/missionstart.h"

#include "testsupport/testdriver.h"

void beginmission(TForm1 &form, const missionsettings &settings) {
    form.settinggamescreensize.SetText(settings.screensize);
    form.settinglevelsize.SetText(settings.level);
    form.settinglevelactors.SetText(settings.actors);
    form.settinglevelwallpercentage.SetText(settings.walls);
    testdriver().click(form.Panel1);
}
