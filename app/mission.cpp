#include "app/form1.h"
#include "app/missionlayout.h"
#include "app/settingsrange.h"
#include "platform/sysutils.h"
#include "world/world.h"

void TForm1::Panel1Click(TObject *) {
    Panel1.Hide();
    Panel2.Hide();
    settinglevelsize.Hide();
    settinglevelactors.Hide();
    settinggamescreensize.Hide();
    settinglevelwallpercentage.Hide();
    missionpanel.Show();
    debugmemo1.Show();
    SetTop(50);
    SetLeft(50);
    entermission();
}

// Lays out the mission from the view size, then builds and starts the
// mission.
void TForm1::entermission() {
    const std::int32_t cells = StrToInt(settinggamescreensize.Text());
    checksettingrange("Screensize", cells, 1, maxscreencells);
    screencells = cells;

    layoutmission(*this);

    const std::int32_t size = StrToInt(settinglevelsize.Text());
    checksettingrange("Level", size, 0, maxlevelsize);
    levelsize = size;

    generatelevel();
    drawgamescreen();
    missionturncycle(1);
}

void layoutmission(TForm1 &form) {
    form.missionpanel.SetTop(1);
    form.missionpanel.SetLeft(1);
    form.gamescreen.SetTop(0);
    form.gamescreen.SetLeft(0);
    form.gamescreen.SetWidth(tilesize * screencells);
    form.gamescreen.SetHeight(form.gamescreen.Width());
    // The first request makes the bitmap, at the size just set.
    form.gamescreen.Canvas().Brush.Style = bsSolid;
    form.gamescreen.Canvas().Pen.Style = psSolid;
    form.missionpanel.SetWidth(form.gamescreen.Width());
    form.missionpanel.SetHeight(form.gamescreen.Height());
    form.debugmemo1.SetTop(1);
    form.debugmemo1.SetLeft(form.missionpanel.Width() + 2);
    form.debugmemo1.SetWidth(200);
    form.debugmemo1.SetHeight(form.missionpanel.Height());
    form.SetWidth(form.missionpanel.Width() + form.debugmemo1.Width() + 3);
    form.SetHeight(form.missionpanel.Height() + 2);
    form.userinput.SetLeft(form.missionpanel.Width() + 10);
    form.userinput.SetTop(form.missionpanel.Height() + 10);
}

void TForm1::gamescreenClick(TObject *) {
    userinput.SetFocus();
}
