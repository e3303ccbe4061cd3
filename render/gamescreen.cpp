#include "app/form1.h"
#include "world/world.h"

void TForm1::drawgamescreen() {}
