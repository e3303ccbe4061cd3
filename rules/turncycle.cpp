#include "app/form1.h"
#include "world/world.h"

void TForm1::missionturncycle(std::int32_t) {}
