// Ctrl+Q from every screen of the game, pressed as a real key: it ends the
// program (here, where no main loop runs, it is only marked as leaving), it
// types nothing, draws nothing at random and changes nothing in the game.
#include "platform/quitkey.h"
#include "platform/quitkeytesting.h"
#include "platform/testaccess.h"
#include "support/formfixture.h"
#include "support/rowname.h"
#include "world/world.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr std::uint64_t missionseed = 5;

// Everything the game keeps: the world and the text of every field.
struct Snapshot {
    std::vector<char> world;
    std::vector<std::string> fields;

    explicit Snapshot(const TForm1 &form) {
        const auto keep = [this](const void *data, std::size_t size) {
            const std::size_t at = world.size();
            world.resize(at + size);
            std::memcpy(world.data() + at, data, size);
        };
        keep(levelgrid, sizeof levelgrid);
        keep(actors, sizeof actors);
        for (std::int32_t value : {viewx, viewy, levelsize, actorcount, playeractor})
            keep(&value, sizeof value);
        for (const TEdit *edit :
             {&form.userinput, &form.settinggamescreensize, &form.settinglevelsize,
              &form.settinglevelactors, &form.settinglevelwallpercentage})
            fields.push_back(edit->Text());
    }
    bool operator==(const Snapshot &) const = default;
};

class QuitKey : public FormFixture {
  protected:
    void SetUp() override {
        FormFixture::SetUp();
        int argc = 0;
        Application.Initialize(argc, nullptr); // the program's own setup of the key
    }
    void TearDown() override {
        stayafterquitkey();
        FormFixture::TearDown();
    }

  public:
    void beginmission() {
        random.thenrandom(missionseed);
        click(form->Panel1);
    }

  protected:
    static void pressquit(const TControl &control) {
        QTest::keyClick(qtwidget(control), Qt::Key_Q, Qt::ControlModifier);
    }
};

struct Screen {
    const char *name;
    void (*reach)(QuitKey &test, TForm1 &form); // brings the game to the screen
    TControl &(*keyboard)(TForm1 &form);        // the control that holds the keyboard
    std::size_t boxes;                          // the messages shown on the way
};

void PrintTo(const Screen &screen, std::ostream *out) {
    *out << screen.name;
}

class QuitKeyOnScreen : public QuitKey, public ::testing::WithParamInterface<Screen> {};

TEST_P(QuitKeyOnScreen, LeavesAndChangesNothing) {
    const Screen &screen = GetParam();
    screen.reach(*this, *form);
    ASSERT_EQ(messages.shown.size(), screen.boxes) << "the screen was not reached";
    TControl &keyboard = screen.keyboard(*form);
    keyboard.SetFocus();
    const Snapshot before(*form);
    const std::size_t draws = random.asked().size();

    pressquit(keyboard);

    EXPECT_TRUE(leaving());
    EXPECT_TRUE(Snapshot(*form) == before) << "the key changed the game or typed into a field";
    EXPECT_EQ(random.asked().size(), draws);
    EXPECT_EQ(messages.shown.size(), screen.boxes);
}

TControl &settingfield(TForm1 &form) {
    return form.settinglevelsize;
}
TControl &commandfield(TForm1 &form) {
    return form.userinput;
}

INSTANTIATE_TEST_SUITE_P(
    Everywhere, QuitKeyOnScreen,
    ::testing::Values(Screen{"settings screen", [](QuitKey &, TForm1 &) {}, settingfield, 0},
                      Screen{"after a bad settings error box",
                             [](QuitKey &, TForm1 &form) {
                                 form.settinggamescreensize.SetText("abc");
                                 QTest::mouseClick(qtwidget(form.Panel1), Qt::LeftButton);
                             },
                             settingfield, 1},
                      Screen{"mission", [](QuitKey &test, TForm1 &) { test.beginmission(); },
                             commandfield, 6},
                      Screen{"after the players death",
                             [](QuitKey &test, TForm1 &form) {
                                 test.beginmission();
                                 form.killactor(playeractor);
                             },
                             commandfield, 6}),
    namedbyrow{});

// Pressed in the first stage message, a real modal box: the box closes, no
// further box opens, and the level is built and the mission started just
// as when every box is dismissed with OK.
TEST_F(QuitKey, InAStageMessageClosesItAndTheMissionRunsOnUnseen) {
    beginmission();
    const Snapshot dismissed(*form);
    const std::vector<std::int32_t> draws = random.asked();
    ASSERT_EQ(messages.shown.size(), 6u);

    TearDown();
    QuitKey::SetUp();
    ScriptedRandom again;
    again.thenrandom(missionseed);
    MessageSink *recording = setmessagesink(nullptr);
    std::vector<std::string> boxes;
    bool closedbykey = false;
    QTimer watcher;
    watcher.callOnTimeout([&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        boxes.push_back(box->text().toStdString());
        if (boxes.size() == 1) QTest::keyClick(box, Qt::Key_Q, Qt::ControlModifier);
        closedbykey = boxes.size() == 1 && !box->isVisible();
        if (box->isVisible()) box->close(); // never leave a box blocking the test
    });
    watcher.start(0);
    click(form->Panel1);
    watcher.stop();
    setmessagesink(recording);

    EXPECT_TRUE(leaving());
    EXPECT_EQ(boxes, std::vector<std::string>{"Random level..."});
    EXPECT_TRUE(closedbykey);
    EXPECT_TRUE(Snapshot(*form) == dismissed);
    EXPECT_EQ(again.asked(), draws);
}

} // namespace
