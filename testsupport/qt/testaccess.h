#pragma once
// For tests and benchmarks on the Qt desktop only: the Qt widget behind a
// control, to send it real key and mouse events and to read what Qt shows.
// The game itself never reaches below its controls. Tests of the game's
// behaviour go through the test driver (testsupport/testdriver.h) instead.
#include "platform/controls.h"
#include "platform/qt/controlhandle.h"

struct controlaccess {
    static QWidget *widget(const TControl &control) { return control.handle().widget; }
};

inline QWidget *qtwidget(const TControl &control) {
    return controlaccess::widget(control);
}
