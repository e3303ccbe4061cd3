#pragma once
// Three fields in a window of their own, made in the reverse of their tab
// order, the order then chained: the Tab key must follow TabOrder, not the
// order in which the controls were made.
#include "platform/controls.h"

struct ReversedTabFields {
    ReversedTabFields() {
        window.SetBounds(0, 0, 200, 100);
        first.SetTabOrder(1);
        second.SetTabOrder(2);
        third.SetTabOrder(3);
        window.UpdateTabOrder();
    }

    TForm window;
    TEdit third{window}, second{window}, first{window}; // made in this order
    // Where each Tab from `first` on lands, in turn.
    TEdit *const tabbed[3] = {&second, &third, &first};
};
