#include "app/form1.h"
#include "app/recorder.h"
#include "app/seedchoice.h"
#include "world/world.h"

void TForm1::FormCreate(TObject *) {
    // The only seeding of the run: every later draw continues this sequence.
    recordseed(seedgame());
    tilesize = 11;
    teamcolors[0] = clGray;
    teamcolors[1] = clGreen;
    teamcolors[2] = clNavy;
}

void TForm1::Panel2Click(TObject *) {
    Close();
}
