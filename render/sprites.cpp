#include "app/form1.h"
#include "world/world.h"

void TForm1::drawchipchip(std::int32_t, std::int32_t, std::int32_t) {}

void TForm1::drawhelmet(std::int32_t, TColor, std::int32_t, std::int32_t, std::int32_t) {}

void TForm1::drawbloodsplash(std::int32_t, std::int32_t) {}
