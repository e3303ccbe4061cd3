#include "app/form1.h"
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
// mission. Each size is read back from the control it was set on.
void TForm1::entermission() {
    const std::int32_t cells = StrToInt(settinggamescreensize.Text());
    checksettingrange("Screensize", cells, 1, maxscreencells);
    screencells = cells;

    missionpanel.SetTop(1);
    missionpanel.SetLeft(1);
    gamescreen.SetTop(0);
    gamescreen.SetLeft(0);
    gamescreen.SetWidth(tilesize * screencells);
    gamescreen.SetHeight(gamescreen.Width());
    // The first request makes the bitmap, at the size just set.
    gamescreen.Canvas().Brush.Style = bsSolid;
    gamescreen.Canvas().Pen.Style = psSolid;
    missionpanel.SetWidth(gamescreen.Width());
    missionpanel.SetHeight(gamescreen.Height());
    debugmemo1.SetTop(1);
    debugmemo1.SetLeft(missionpanel.Width() + 2);
    debugmemo1.SetWidth(200);
    debugmemo1.SetHeight(missionpanel.Height());
    SetWidth(missionpanel.Width() + debugmemo1.Width() + 3);
    SetHeight(missionpanel.Height() + 2);
    userinput.SetLeft(missionpanel.Width() + 10);
    userinput.SetTop(missionpanel.Height() + 10);

    const std::int32_t size = StrToInt(settinglevelsize.Text());
    checksettingrange("Level", size, 0, maxlevelsize);
    levelsize = size;

    generatelevel();
    drawgamescreen();
    missionturncycle(1);
}

void TForm1::gamescreenClick(TObject *) { userinput.SetFocus(); }
