#pragma once
// The Qt side of a control: the widget behind it. Only the Qt backend and
// the test support on Qt see this file.
#include <QImage>
#include <QObject>
#include <QWidget>

struct TControlHandle {
    explicit TControlHandle(QWidget *shown) : widget(shown) {
        QObject::connect(widget, &QObject::destroyed, [this] { widget = nullptr; });
    }
    TControlHandle(const TControlHandle &) = delete;
    TControlHandle &operator=(const TControlHandle &) = delete;

    QWidget *widget; // nulled when Qt deletes it first, with its parent
    // An image control's canvas as Qt paints it: a view of the canvas's own
    // pixel memory, not a copy.
    QImage picture;
};
