#include "app/form1.h"
#include "world/world.h"

void TForm1::objectmover(std::int32_t, std::int32_t) {}
