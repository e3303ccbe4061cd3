/*
 * Gives a test a shown, active window over a cleared world and destroys it afterwards. The helpers
 * lay out the mission screen, copy the log, click a control and turn painted pixels into text that
 * a test can compare.
 */
#include "support/formfixture.h"
#include "platform/testaccess.h"

#include "app/missionlayout.h"
#include "world/world.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

void FormFixture::SetUp() {
    clearworld();
    Application.Title = "Quorvex";
    form = std::make_unique<TForm1>();
    form->DoCreate();
    form->ShowCentred();
    QWidget *window = qtwidget(*form);
    window->activateWindow();
    QApplication::setActiveWindow(window);
    // A fatal failure here makes GoogleTest skip the test body; TearDown still runs.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
}

void FormFixture::TearDown() {
    form.reset();
}

void FormFixture::missionlayout(int cells) {
    screencells = cells;
    form->missionpanel.Show();
    form->debugmemo1.Show();
    layoutmission(*form);
}

std::vector<std::string> FormFixture::loglines() const {
    std::vector<std::string> lines;
    for (int i = 0; i < form->debugmemo1.Lines.Count(); ++i)
        lines.push_back(form->debugmemo1.Lines[i]);
    return lines;
}

void FormFixture::click(TControl &control) {
    QTest::mouseClick(qtwidget(control), Qt::LeftButton);
}

// Character 0 of row 0 is the pixel at (left, top).
std::vector<std::string> FormFixture::picture(int left, int top, int width, int height,
                                              const std::vector<std::pair<char, TColor>> &legend) {
    TCanvas &canvas = form->gamescreen.Canvas();
    std::vector<std::string> rows;
    for (int y = top; y < top + height; ++y) {
        std::string row;
        for (int x = left; x < left + width; ++x) {
            // A colour the legend lacks stays '?'; where two entries share a colour, the later one
            // wins.
            char c = '?';
            for (const auto &[symbol, colour] : legend)
                if (canvas.Pixel(x, y) == colour) c = symbol;
            row += c;
        }
        rows.push_back(row);
    }
    return rows;
}
