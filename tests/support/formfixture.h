#pragma once
// A fresh window for each test, made and shown as the program makes it, with
// message boxes recorded, a scripted random source and a cleared world.
#include "app/form1.h"
#include "robust/clearworld.h"
#include "support/recordingmessages.h"
#include "support/scriptedrandom.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class FormFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Lays the window out for a mission with a view of `cells` cells, as the
    // mission start does (the bitmap is made), without building a level.
    void missionlayout(int cells);
    // The event log's lines, oldest first.
    std::vector<std::string> loglines() const;
    // Clicks a control with the mouse, as a player would.
    void click(TControl &control);
    // The image's pixels as text, one character a pixel, from a legend of
    // colours (pixels of other colours show as '?').
    std::vector<std::string> picture(int left, int top, int width, int height,
                                     const std::vector<std::pair<char, TColor>> &legend);

    RecordingMessages messages;
    ScriptedRandom random;
    std::unique_ptr<TForm1> form;
};
