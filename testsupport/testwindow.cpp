/*
 * Builds a fresh window for a check and reads back its log and its picture. The new window is made
 * only after the old one is gone and the world is cleared, and showing it is a separate step left
 * to the test driver. The methods that lay out or read the window use form untested, so an opening
 * call must come first.
 */
#include "testsupport/testwindow.h"

#include "app/missionlayout.h"
#include "platform/backend/testhooks.h"
#include "testsupport/clearworld.h"
#include "testsupport/testdriver.h"
#include "world/world.h"

void TestWindow::openhidden() {
    close();
    clearworld();
    // A check that ended the program (its Quit clicked, Ctrl+Q) leaves the
    // desktop's request to end it behind; the next window starts without.
    resetquitkey();
    Application.Title = "Quorvex";
    form = std::make_unique<TForm1>();
    form->DoCreate();
}

bool TestWindow::open() {
    openhidden();
    return testdriver().show(*form);
}

void TestWindow::missionlayout(int cells) {
    screencells = cells;
    form->missionpanel.Show();
    form->debugmemo1.Show();
    layoutmission(*form);
}

std::vector<std::string> TestWindow::loglines() const {
    std::vector<std::string> lines;
    for (int i = 0; i < form->debugmemo1.Lines.Count(); ++i)
        lines.push_back(form->debugmemo1.Lines[i]);
    return lines;
}

std::vector<std::string> TestWindow::picture(int left, int top, int width, int height,
                                             const std::vector<std::pair<char, TColor>> &legend) {
    TCanvas &canvas = form->gamescreen.Canvas();
    std::vector<std::string> rows;
    for (int y = top; y < top + height; ++y) {
        std::string row;
        for (int x = left; x < left + width; ++x) {
            char c = '?';
            // The search runs on after a match, so if two entries share a colour the later one's
            // symbol is kept.
            for (const auto &[symbol, colour] : legend)
                if (canvas.Pixel(x, y) == colour) c = symbol;
            row += c;
        }
        rows.push_back(row);
    }
    return rows;
}
