#pragma once
// The game's window for one check, or one row of a check, made fresh: the
// world cleared, message boxes recorded, random draws scripted, and the
// window made, created and shown as the program makes it. Everything is
// undone when it goes.
#include "app/form1.h"
#include "testsupport/recordingmessages.h"
#include "testsupport/scriptedrandom.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class TestWindow {
  public:
    TestWindow() = default;
    ~TestWindow() { close(); }
    TestWindow(const TestWindow &) = delete;
    TestWindow &operator=(const TestWindow &) = delete;

    // Clears the world, then makes, creates and shows the window; false if
    // the desktop never showed it.
    bool open();
    // Makes and creates the window but leaves it hidden, for checks of the
    // game's rules that need its methods, its view bitmap and its log but
    // not a window on the desktop.
    void openhidden();
    void close() { form.reset(); }

    // Lays the window out for a mission with a view of `cells` cells, as the
    // mission start does (the bitmap is made), without building a level.
    void missionlayout(int cells);
    // The event log's lines, oldest first.
    std::vector<std::string> loglines() const;
    // The image's pixels as text, one character a pixel, from a legend of
    // colours (pixels of other colours show as '?').
    std::vector<std::string> picture(int left, int top, int width, int height,
                                     const std::vector<std::pair<char, TColor>> &legend);

    RecordingMessages messages;
    ScriptedRandom random;
    std::unique_ptr<TForm1> form; // made last, so it goes first
};
