#include "input/commandmission.h"
#include "platform/testaccess.h"

#include "world/world.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>

void CommandMission::startmission(const Level &level, std::int32_t player, std::int32_t facing,
                                  int cells) {
    loadlevel(level);
    playeractor = player;
    actors[player].facing = facing;
    missionlayout(cells);
    viewx = viewy = 0;
    form->userinput.SetReadOnly(false);
    form->userinput.SetFocus();
    QCoreApplication::processEvents();
    qtwidget(form->gamescreen)->installEventFilter(this);
}

void CommandMission::type(const std::string &keys) {
    QWidget *field = qtwidget(form->userinput);
    for (const char key : keys) {
        switch (key) {
        case keybackspace:
            QTest::keyClick(field, Qt::Key_Backspace);
            break;
        case keyhome:
            QTest::keyClick(field, Qt::Key_Home);
            break;
        case keydelete:
            QTest::keyClick(field, Qt::Key_Delete);
            break;
        default:
            QTest::keyClick(field, key);
        }
    }
}

std::vector<std::uint32_t> CommandMission::bitmap() {
    const TCanvas &canvas = form->gamescreen.Canvas();
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < canvas.Height(); ++y)
        pixels.insert(pixels.end(), canvas.ScanLine(y), canvas.ScanLine(y) + canvas.Width());
    return pixels;
}

bool CommandMission::eventFilter(QObject *, QEvent *event) {
    if (event->type() == QEvent::Paint) repaints.push_back({viewx, viewy, bitmap()});
    return false;
}
