#pragma once
// Qt's rectangles as the layer's: Qt's right and bottom edges are inside
// the rectangle, the layer's just outside it.
#include "platform/backend/boxrule.h"

#include <QRect>

namespace qt {

inline TRect rectof(const QRect &area) {
    return {area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
}

} // namespace qt
