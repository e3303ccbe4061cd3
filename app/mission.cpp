/*
 * Takes the window from the settings screen into a running mission: Panel1Click records the
 * settings, swaps the controls shown and hands over to entermission, which reads the sizes, lays
 * out the view, makes the level and starts the first turn cycle.
 */
#include "app/form1.h"
#include "app/missionlayout.h"
#include "app/recorder.h"
#include "platform/sysutils.h"
#include "world/settingsrange.h"
#include "world/world.h"

void TForm1::Panel1Click(TObject *) {
    recordsettings(*this);
    Panel1.Hide();
    Panel2.Hide();
    settinglevelsize.Hide();
    settinglevelactors.Hide();
    settinggamescreensize.Hide();
    settinglevelwallpercentage.Hide();
    missionpanel.Show();
    debugmemo1.Show();
    placemissionwindow(*this);
    entermission();
    // Comes after entermission because it also notes the mission as over if the player's creature
    // is already dead by then.
    recordmissionbegun();
}

// Lays out the mission from the view size, then builds and starts the
// mission.
void TForm1::entermission() {
    const std::int32_t cells = StrToInt(settinggamescreensize.Text());
    checksettingrange("Screensize", cells, 1, maxscreencells);
    // Must be set before layoutmission, which sizes the view from it.
    screencells = cells;

    layoutmission(*this);

    const std::int32_t size = StrToInt(settinglevelsize.Text());
    checksettingrange("Level", size, 0, maxlevelsize);
    levelsize = size;

    generatelevel();
    drawgamescreen();
    missionturncycle(1);
}

void TForm1::gamescreenClick(TObject *) {
    userinput.SetFocus();
}
