/*
 * Works outward from the view to the panel, the log and the window, so a call moved ahead of the
 * one it reads from would use an old size.
 */
#include "app/missionlayout.h"

#include "world/world.h"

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
    // With a view 300 wide, the log starts at 302 and ends at 502 in a window 503 wide, which
    // leaves one pixel free at the left, between the two and at the right.
    form.SetWidth(form.missionpanel.Width() + form.debugmemo1.Width() + 3);
    form.SetHeight(form.missionpanel.Height() + 2);
    // The field's parent is the panel, so a place 10 beyond the panel's own right and bottom edges
    // is out of view, yet the field is not hidden and gamescreenClick can give it the focus.
    form.userinput.SetLeft(form.missionpanel.Width() + 10);
    form.userinput.SetTop(form.missionpanel.Height() + 10);
}

void placemissionwindow(TForm1 &form) {
    form.SetTop(50);
    form.SetLeft(50);
}
