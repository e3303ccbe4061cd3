#pragma once
// Three fields in a window of their own, made in the reverse of their tab
// order, the order then chained: the Tab key must follow TabOrder, not the
// order in which the controls were made.
#include "platform/controls.h"
#include "testsupport/testdriver.h"

#include <gtest/gtest.h>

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

    // Shows the window and puts the keyboard in `first`, then presses Tab
    // in the focused field three times, as the program's event loop gets it;
    // `landed(field)` checks the keyboard is in `first`, then in each field
    // a Tab should reach.
    template <class Landed> void tabthrough(Landed landed) {
        ASSERT_TRUE(testdriver().show(window));
        first.SetFocus();
        landed(first);
        TEdit *focused = &first;
        for (TEdit *next : tabbed) {
            testdriver().key(*focused, {testkey::tab});
            landed(*next);
            focused = next;
        }
    }
};
