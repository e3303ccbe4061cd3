/*
 * Stops the caller with an exception before it can use an unsuitable setting; both bounds pass, so
 * 999 actors are accepted.
 */
#include "world/settingsrange.h"

#include "platform/sysutils.h"

void checksettingrange(const std::string &label, std::int32_t value, std::int32_t low,
                       std::int32_t high) {
    if (value < low || value > high)
        throw Exception(label + " must be a whole number from " + IntToStr(low) + " to " +
                        IntToStr(high) + ".");
}
