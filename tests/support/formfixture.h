#pragma once
// A fresh window for each test (testsupport/testwindow.h): made and shown as
// the program makes it, with message boxes recorded, a scripted random
// source and a cleared world. A test that needs a fresh window for each of
// its rows makes a TestWindow per row instead.
#include "testsupport/testdriver.h"
#include "testsupport/testwindow.h"

#include <gtest/gtest.h>

class FormFixture : public ::testing::Test, public TestWindow {
  protected:
    void SetUp() override { ASSERT_TRUE(open()) << "the window never appeared"; }
    void TearDown() override { close(); }

    // Clicks a control with the mouse, as a player would.
    static void click(TControl &control) { testdriver().click(control); }
};
