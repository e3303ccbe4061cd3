// Seeded games replayed from their files in tests/golden. Each file holds a
// seed, the four settings and the keys typed, then what the game did, in
// order: the bounds of its random draws, its message boxes, its log lines, a
// hash of every picture the view painted, and each actor's record after
// every key. One seed is one game, so a change that alters play shows as the
// first line of a file that no longer holds.
//
// After a deliberate change of play, rewrite the files from the game as it
// now plays (see the README):
//   QUORVEX_REGENERATE_GOLDEN=1 build/release/tests/quorvex_tests --gtest_filter='Golden*'
// A new game is a new file holding just its header.
#include "app/goldentext.h"
#include "platform/testaccess.h"
#include "support/formfixture.h"
#include "support/levelfixture.h"
#include "world/world.h"

#include <QEvent>
#include <QObject>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <sstream>

namespace {

const std::string goldendir = QUORVEX_GOLDEN_DIR;

std::vector<std::string> goldengames() {
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(goldendir))
        if (entry.path().extension() == ".txt") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A text on one line: line breaks and other control characters as \n, \xNN.
std::string oneline(const std::string &text) {
    std::ostringstream out;
    for (const unsigned char c : text) {
        if (c == '\n')
            out << "\\n";
        else if (c < 0x20 || c == 0x7f || c == '\\')
            out << "\\x" << std::hex << std::setw(2) << std::setfill('0') << int(c) << std::dec;
        else
            out << c;
    }
    return out.str();
}

class GoldenReplay : public FormFixture,
                     public QObject,
                     public ::testing::WithParamInterface<std::string> {
  protected:
    // Plays the game from the settings screen and writes down what it did.
    std::vector<std::string> play(const goldengame &game);

  private:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Writes the draws and log lines since the last line written.
    void catchup();
    void actorlines();

    std::vector<std::string> transcript_;
    std::size_t drawsseen_ = 0;
    int logseen_ = 0;
};

std::vector<std::string> GoldenReplay::play(const goldengame &game) {
    transcript_ = game.header;
    random.thenrandom(game.seed);
    form->settinggamescreensize.SetText(game.screensize);
    form->settinglevelsize.SetText(game.level);
    form->settinglevelactors.SetText(game.actors);
    form->settinglevelwallpercentage.SetText(game.walls);
    drawsseen_ = random.asked().size();
    logseen_ = 0;
    messages.onshow = [this](const RecordingMessages::Shown &shown) {
        catchup();
        transcript_.push_back((shown.kind == messagekind::error ? "error " : "message ") +
                              oneline(shown.text));
    };
    qtwidget(form->gamescreen)->installEventFilter(this);

    transcript_.push_back("--- begin mission");
    click(form->Panel1);
    catchup();
    actorlines();
    for (const char key : game.keys) {
        transcript_.push_back(std::string("--- key ") + key);
        QTest::keyClick(qtwidget(form->userinput), key);
        catchup();
        actorlines();
    }
    qtwidget(form->gamescreen)->removeEventFilter(this);

    // The game as it stands: the level with its living actors, the log, and
    // the player's record.
    transcript_.push_back("--- end");
    for (const std::string &row : showlevel())
        transcript_.push_back(row);
    for (int i = 0; i < form->debugmemo1.Lines.Count(); ++i)
        transcript_.push_back(form->debugmemo1.Lines[i]);
    const TActor &player = actors[playeractor];
    std::ostringstream last;
    last << "player " << playeractor << " at " << player.x << ',' << player.y << " facing "
         << player.facing << " hp " << player.hp;
    transcript_.push_back(last.str());
    return transcript_;
}

void GoldenReplay::catchup() {
    const std::vector<std::int32_t> &asked = random.asked();
    const std::vector<std::int32_t> fresh(asked.begin() + static_cast<std::ptrdiff_t>(drawsseen_),
                                          asked.end());
    drawsseen_ = asked.size();
    for (const std::string &line : drawlines(fresh))
        transcript_.push_back(line);
    for (; logseen_ < form->debugmemo1.Lines.Count(); ++logseen_)
        transcript_.push_back("log " + form->debugmemo1.Lines[logseen_]);
}

void GoldenReplay::actorlines() {
    for (std::int32_t id = 1; id <= actorcount; ++id) {
        const TActor &a = actors[id];
        std::ostringstream line;
        line << "actor " << id << " at " << a.x << ',' << a.y << " facing " << a.facing << " hp "
             << a.hp << " state " << a.state;
        transcript_.push_back(line.str());
    }
}

// Every repaint of the view, also those Qt asks for, shows the bitmap.
bool GoldenReplay::eventFilter(QObject *, QEvent *event) {
    if (event->type() != QEvent::Paint || !form->gamescreen.HasCanvas()) return false;
    catchup();
    const TCanvas &canvas = form->gamescreen.Canvas();
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < canvas.Height(); ++y)
        pixels.insert(pixels.end(), canvas.ScanLine(y), canvas.ScanLine(y) + canvas.Width());
    std::ostringstream line;
    line << "frame " << canvas.Width() << 'x' << canvas.Height() << ' ' << std::hex << std::setw(16)
         << std::setfill('0') << framehash(pixels.data(), pixels.size());
    transcript_.push_back(line.str());
    return false;
}

TEST_P(GoldenReplay, PlaysAsRecorded) {
    const std::string path = goldendir + "/" + GetParam() + ".txt";
    const std::vector<std::string> recorded = readlines(path);
    std::string error;
    const goldengame game = readgoldenheader(recorded, error);
    ASSERT_EQ(error, "") << path;
    const std::vector<std::string> played = play(game);
    if (std::getenv("QUORVEX_REGENERATE_GOLDEN") != nullptr) {
        writelines(path, played);
        std::printf("rewrote %s (%zu lines)\n", path.c_str(), played.size());
        return;
    }
    const std::string difference = firstdifference(recorded, played);
    if (!difference.empty()) ADD_FAILURE() << path << ", " << difference;
}

INSTANTIATE_TEST_SUITE_P(Games, GoldenReplay, ::testing::ValuesIn(goldengames()),
                         [](const auto &info) { return info.param; });

} // namespace
