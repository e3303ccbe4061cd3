/*
 * Plays a recorded game in a window and writes down what happens as lines of text. playgolden
 * opens the window and hands it to a Recorder, whose play seeds the draws, starts the mission and
 * sends the keys in order. Message boxes and repaints call back into the Recorder during those
 * steps, and catchup runs before their own line is written, so earlier draws and log lines come
 * first. drawsseen_ and logseen_ mark how far the draws and the log have been written.
 */
#include "app/goldenplay.h"

#include "app/recorder.h"

#include "testsupport/levelfixture.h"
#include "testsupport/missionstart.h"
#include "testsupport/testdriver.h"
#include "testsupport/testwindow.h"
#include "world/world.h"

#include <algorithm>
#include <filesystem>
#include <iomanip>
#include <sstream>

namespace {

// A text on one line: line breaks and other control characters as \n, \xNN.
std::string oneline(const std::string &text) {
    std::ostringstream out;
    // Read as unsigned, the bytes of UTF-8 letters lie above 0x7f and pass unchanged. A backslash
    // becomes \x5c, so one in the text cannot be mistaken for the start of an escape.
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

class Recorder {
  public:
    explicit Recorder(TestWindow &window) : window_(window) {}
    std::vector<std::string> play(const recording &game);

  private:
    // Writes the draws and log lines since the last line written.
    void catchup();
    void actorlines();
    void frame();

    TestWindow &window_;
    std::vector<std::string> transcript_;
    std::size_t drawsseen_ = 0;
    int logseen_ = 0;
};

std::vector<std::string> Recorder::play(const recording &game) {
    TForm1 &form = *window_.form;
    // A copy, because each key's picture is replaced below by the one this run leaves.
    recording played = game;
    transcript_.clear();
    window_.random.thenrandom(game.seed);
    // Draws asked for before the mission are counted as seen, so the transcript holds only the
    // game's own.
    drawsseen_ = window_.random.asked().size();
    logseen_ = 0;
    window_.messages.onshow = [this](const RecordingMessages::Shown &shown) {
        catchup();
        transcript_.push_back((shown.kind == messagekind::error ? "error " : "message ") +
                              oneline(shown.text));
    };
    {
        // Every repaint of the view, also those the desktop asks for, shows
        // the bitmap.
        const auto watch = testdriver().watchpaints(form.gamescreen, [this] { frame(); });
        transcript_.push_back("--- begin mission");
        beginmission(form, {.screensize = game.screensize,
                            .level = game.level,
                            .actors = game.actors,
                            .walls = game.walls});
        catchup();
        actorlines();
        for (recordedkey &key : played.keys) {
            transcript_.push_back("--- key " + keyname(key));
            if (key.edit) // no key of the keyboard makes it: the text as it was left
                form.userinput.SetText(editedtext(form.userinput.Text(), key));
            else
                testdriver().key(form.userinput, key.key == "\b"
                                                     ? keypress{testkey::backspace}
                                                     : keypress{testkey::character, key.key});
            key.picture = viewpicture(form);
            catchup();
            actorlines();
        }
    }
    // The callback holds this Recorder, which playgolden makes as a temporary that dies before the
    // window does.
    window_.messages.onshow = nullptr;

    // The game as it stands: the level with its living actors, the log, and
    // the player's record.
    transcript_.push_back("--- end");
    for (const std::string &row : showlevel())
        transcript_.push_back(row);
    for (const std::string &line : window_.loglines())
        transcript_.push_back(line);
    const TActor &player = actors[playeractor];
    std::ostringstream last;
    last << "player " << playeractor << " at " << player.x << ',' << player.y << " facing "
         << player.facing << " hp " << player.hp;
    transcript_.push_back(last.str());
    // The header can be built only now: it carries the picture of each key, known once all have
    // been played.
    std::vector<std::string> lines = recordinglines(played);
    lines.insert(lines.end(), transcript_.begin(), transcript_.end());
    return lines;
}

void Recorder::catchup() {
    // Both marks rely on lists that only grow: with 5 draws seen and 8 asked, the last 3 are
    // written. Draws go before log lines, so the order between the two within one stretch is not
    // kept.
    const std::vector<std::int32_t> &asked = window_.random.asked();
    const std::vector<std::int32_t> fresh(asked.begin() + static_cast<std::ptrdiff_t>(drawsseen_),
                                          asked.end());
    drawsseen_ = asked.size();
    for (const std::string &line : drawlines(fresh))
        transcript_.push_back(line);
    TMemo &log = window_.form->debugmemo1;
    for (; logseen_ < log.Lines.Count(); ++logseen_)
        transcript_.push_back("log " + log.Lines[logseen_]);
}

void Recorder::actorlines() {
    // Ids start at 1, and the dead are written too, told apart by their state.
    for (std::int32_t id = 1; id <= actorcount; ++id) {
        const TActor &a = actors[id];
        std::ostringstream line;
        line << "actor " << id << " at " << a.x << ',' << a.y << " facing " << a.facing << " hp "
             << a.hp << " state " << a.state;
        transcript_.push_back(line.str());
    }
}

void Recorder::frame() {
    TImage &view = window_.form->gamescreen;
    // Without a canvas there is no picture to hash, so the repaint leaves no line and pending
    // draws wait for the next catchup.
    if (!view.HasCanvas()) return;
    catchup();
    const TCanvas &canvas = view.Canvas();
    std::ostringstream line;
    line << "frame " << canvas.Width() << 'x' << canvas.Height() << ' '
         << hashtext(viewpicture(*window_.form));
    transcript_.push_back(line.str());
}

} // namespace

std::vector<std::string> goldengames(const std::string &directory) {
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(directory))
        if (entry.path().extension() == ".txt") names.push_back(entry.path().stem().string());
    // A directory iterator gives its entries in no set order; sorting makes the list the same on
    // every machine.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> playgolden(const recording &game) {
    TestWindow window;
    // Failure comes back as a transcript of this one line, not as an empty list.
    if (!window.open()) return {"the window never appeared"};
    return Recorder(window).play(game);
}
