#pragma once
// The Qt side of a control: the widget behind it. Only the Qt backend and
// its test driver see this file.
#include <QImage>

class QWidget;

struct TControlHandle {
    explicit TControlHandle(QWidget *shown) : widget(shown) {}
    QWidget *widget; // nulled when Qt deletes it first
    // An image control's canvas as Qt paints it: a view of the canvas's own
    // pixel memory, not a copy.
    QImage picture;
};
