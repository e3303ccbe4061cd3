// Where message boxes stand: beside the view they announce, on the screen,
// wide enough for their caption; the rule alone and then the real boxes.
#include "platform/messages.h"
#include "platform/qt/boxplacement.h"
#include "support/formfixture.h"
#include "support/rowname.h"
#include "testsupport/qt/testaccess.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct PlaceRow {
    const char *name;
    QRect box, picture, screen;
    QPoint expected;
};

void PrintTo(const PlaceRow &row, std::ostream *out) {
    *out << row.name;
}

class BoxPlacement : public ::testing::TestWithParam<PlaceRow> {};

TEST_P(BoxPlacement, BesideThePictureAndOnTheScreen) {
    const PlaceRow &row = GetParam();
    const QRect placed = placebox(row.box, row.picture, row.screen);
    EXPECT_EQ(placed.topLeft(), row.expected);
    EXPECT_EQ(placed.size(), row.box.size());
}

const QRect desktop(0, 0, 1280, 1024);
const QRect view(51, 51, 671, 671); // the default mission's view at 50, 50

INSTANTIATE_TEST_SUITE_P(
    Rule, BoxPlacement,
    ::testing::Values(
        PlaceRow{"right of the picture", {300, 400, 217, 72}, view, desktop, {730, 51}},
        PlaceRow{"left when the right has no room",
                 {0, 0, 200, 72},
                 {600, 100, 600, 300},
                 desktop,
                 {392, 100}},
        PlaceRow{"right just fits", {0, 0, 200, 72}, {600, 100, 472, 300}, desktop, {1080, 100}},
        PlaceRow{"no room beside stays as proposed",
                 {300, 400, 217, 72},
                 view,
                 {0, 0, 800, 600},
                 {300, 400}},
        PlaceRow{"no room beside kept on the screen",
                 {700, 580, 217, 72},
                 view,
                 {0, 0, 800, 600},
                 {583, 528}},
        PlaceRow{"low picture keeps the box on the screen",
                 {0, 0, 200, 72},
                 {10, 550, 100, 100},
                 {0, 0, 800, 600},
                 {118, 528}},
        PlaceRow{
            "no picture only kept on the screen", {-50, -20, 217, 72}, QRect(), desktop, {0, 0}},
        PlaceRow{"larger than the screen from its top left",
                 {100, 100, 900, 700},
                 QRect(),
                 {0, 0, 800, 600},
                 {0, 0}},
        PlaceRow{"second screen",
                 {0, 0, 217, 72},
                 {1300, 20, 300, 300},
                 {1280, 0, 1024, 768},
                 {1608, 20}}),
    namedbyrow{});

// The real modal boxes, read while open and then closed.
struct BoxRow {
    const char *name;
    void (*show)(const std::string &text);
    const char *text;
};

void PrintTo(const BoxRow &row, std::ostream *out) {
    *out << row.name;
}

class RealBoxes : public FormFixture, public ::testing::WithParamInterface<BoxRow> {};

TEST_P(RealBoxes, StandBesideTheViewWideEnoughForTheirCaption) {
    const BoxRow &row = GetParam();
    missionlayout(21);
    form->SetLeft(50);
    form->SetTop(50);
    const QRect shown(qtwidget(form->gamescreen)->mapToGlobal(QPoint(0, 0)),
                      qtwidget(form->gamescreen)->size());
    const QRect screen = qtwidget(*form)->screen()->availableGeometry();
    ASSERT_LE(shown.right() + 300, screen.right()) << "the screen leaves no room for the box";

    MessageSink *recording = setmessagesink(nullptr);
    QRect geometry;
    std::string caption, text;
    bool modal = false;
    QTimer watcher;
    watcher.callOnTimeout([&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        geometry = box->frameGeometry();
        caption = box->windowTitle().toStdString();
        text = box->text().toStdString();
        modal = box->isModal();
        box->close();
    });
    watcher.start(0);
    row.show(row.text);
    watcher.stop();
    setmessagesink(recording);

    EXPECT_EQ(caption, "Quorvex");
    EXPECT_EQ(text, row.text);
    EXPECT_TRUE(modal);
    EXPECT_GT(geometry.left(), shown.right()) << "the box covers the view";
    EXPECT_EQ(geometry.top(), shown.top());
    EXPECT_TRUE(screen.contains(geometry));
    EXPECT_GE(geometry.width(), captionwidth("Quorvex"));
}

INSTANTIATE_TEST_SUITE_P(Messages, RealBoxes,
                         ::testing::Values(BoxRow{"stage message", ShowMessage, "Close spots..."},
                                           BoxRow{"error box", ShowErrorBox,
                                                  "'abc' is not a valid integer value"}),
                         namedbyrow{});

} // namespace
