#include "app/form1.h"
#include "world/world.h"

void TForm1::closecombat(std::int32_t, std::int32_t) {}

std::int32_t TForm1::directlinedirection(std::int32_t, std::int32_t) { return 0; }

void TForm1::killactor(std::int32_t) {}
