#include "app/recorder.h"

#include "app/form1.h"
#include "app/history.h"
#include "app/recording.h"
#include "platform/files.h"
#include "world/world.h"

#include <cstdio>
#include <memory>
#include <utility>

namespace {

struct Closer {
    void operator()(std::FILE *file) const { std::fclose(file); }
};

// A file the game is written into, a line at a time. One that stops taking
// lines (a full disk, a folder gone) is said once and let go: the game plays
// on.
struct Kept {
    std::unique_ptr<std::FILE, Closer> file;
    std::string path;

    void open(std::FILE *opened, std::string where) {
        file.reset(opened);
        path = std::move(where);
    }
    void write(const std::string &text) {
        if (file == nullptr) return;
        if (std::fputs(text.c_str(), file.get()) < 0 || std::fflush(file.get()) != 0) {
            std::fprintf(stderr, "quorvex: %s: cannot be written any more; the game plays on\n",
                         path.c_str());
            file.reset();
        }
    }
};

struct Recorder {
    Kept file;                 // --record FILE
    std::string historyfolder; // where the missions are kept; empty: not kept
    Kept mission;              // this mission's file there, from its start on
    std::function<void(const std::string &)> written; // kept in memory: told of each line
    std::string text;                                 // the recording so far
    std::string fieldtext;  // the command field's text as the game last left it
    std::uint64_t seed = 0; // the run's, for the mission's file name
    bool over = false;      // the mission-over note is written
    bool held = false;      // nothing is recorded until a continued mission goes on

    bool on() const {
        return !held && (file.file != nullptr || !historyfolder.empty() || written != nullptr);
    }

    void write(const std::string &line) {
        if (!on()) return;
        if (line.size() >= recordinglinelimit ||
            text.size() + line.size() + 1 > recordingsizelimit) {
            // Past here no reader would take the recording: it ends whole.
            std::fprintf(stderr,
                         "quorvex: the recording is as long as a recording can be; the rest of "
                         "this game is not recorded\n");
            held = true;
            return;
        }
        text += line + '\n';
        file.write(line + '\n');
        mission.write(line + '\n');
        if (written != nullptr) written(text);
    }
    // Starts afresh: the recording's text is what the sinks turned on now
    // are given first.
    void restart() {
        fieldtext.clear();
        text.clear();
        over = false;
        mission.file.reset();
    }
};

Recorder recorder;

// Whether text[i] continues a character of UTF-8 begun before it.
bool iscontinuation(const std::string &text, std::size_t i) {
    return i < text.size() && (static_cast<unsigned char>(text[i]) & 0xc0u) == 0x80;
}

// The mission's own file in the history, with what was recorded so far.
void keepmission() {
    if (recorder.historyfolder.empty()) return;
    std::string path, error;
    std::FILE *made = newmission(recorder.historyfolder, recorder.seed, path, error);
    if (made == nullptr) {
        std::fprintf(stderr, "quorvex: this game is not being kept: %s\n", error.c_str());
        return;
    }
    recorder.mission.open(made, path);
    recorder.mission.write(recorder.text);
}

// Once the player's creature has died, the recording says the mission is
// over.
void noteoutcome() {
    if (recorder.over || playeralive()) return;
    recorder.over = true;
    recorder.write(missionovernote);
}

} // namespace

bool recordinto(const std::string &path, std::string &error) {
    bool existed = false;
    std::FILE *made = createfile(path, existed);
    if (made == nullptr) {
        error = existed ? "is there already: a recording is never written over (name a new file)"
                        : "cannot be written";
        return false;
    }
    recorder.file.open(made, path);
    recorder.file.write(recorder.text);
    if (recorder.text.empty()) recorder.write(recordingversionline());
    return true;
}

void keephistory(const std::string &folder) {
    recorder.historyfolder = folder;
    if (recorder.text.empty()) recorder.write(recordingversionline());
}

void recordinmemory(std::function<void(const std::string &text)> written) {
    recorder.written = std::move(written);
    if (recorder.text.empty())
        recorder.write(recordingversionline());
    else
        recorder.written(recorder.text);
}

void holdrecording() {
    recorder.held = true;
}

void stoprecording() {
    recorder.file.file.reset();
    recorder.historyfolder.clear();
    recorder.written = nullptr;
    recorder.held = false;
    recorder.restart();
}

void recordseed(std::uint64_t seed) {
    recorder.seed = seed;
    recorder.write(recordingseedline(seed));
}

void recordsettings(const TForm1 &form) {
    recorder.write(recordingsettingline("screensize", form.settinggamescreensize.Text()));
    recorder.write(recordingsettingline("level", form.settinglevelsize.Text()));
    recorder.write(recordingsettingline("actors", form.settinglevelactors.Text()));
    recorder.write(recordingsettingline("walls", form.settinglevelwallpercentage.Text()));
}

void recordmissionbegun() {
    if (!recorder.on()) return;
    keepmission();
    noteoutcome();
}

void recordkeys(TForm1 &form, const std::string &typed) {
    if (!recorder.on()) return;
    const std::uint64_t picture = viewpicture(form);
    if (typed != recorder.fieldtext) {
        recordedkey key = keybetween(recorder.fieldtext, typed);
        key.picture = picture;
        recorder.write(recordingkeyline(key));
    }
    recorder.fieldtext = form.userinput.Text();
    noteoutcome();
}

bool recordcontinued(TForm1 &form, const recording &game, const std::string &path,
                     std::string &error) {
    recorder.restart();
    recorder.held = false;
    recorder.seed = game.seed;
    for (const std::string &line : recordinglines(game))
        recorder.text += line + '\n';
    recorder.fieldtext = form.userinput.Text();
    recorder.file.write(recorder.text);
    if (recorder.written != nullptr) recorder.written(recorder.text);
    if (!inhistory(recorder.historyfolder, path)) {
        keepmission();
        return true;
    }
    // A mission of the history goes on in its own file, after its last
    // line (which a person's editor may have left without a line break).
    std::string lastbyte;
    if (std::FILE *read = openfile(path, "rb")) {
        if (std::fseek(read, -1, SEEK_END) == 0)
            lastbyte.assign(1, static_cast<char>(std::fgetc(read)));
        std::fclose(read);
    }
    std::FILE *appended = openfile(path, "ab");
    if (appended == nullptr) {
        error = "cannot be written";
        return false;
    }
    recorder.mission.open(appended, path);
    if (lastbyte != "\n") recorder.mission.write("\n");
    return true;
}

recordedkey keybetween(const std::string &before, const std::string &after) {
    const auto extends = [](const std::string &longer, const std::string &shorter) {
        return longer.size() > shorter.size() && longer.compare(0, shorter.size(), shorter) == 0;
    };
    if (extends(after, before)) {
        const std::string typed = after.substr(before.size());
        if (typed == " " || onekey(typed)) return {typed};
    }
    // Backspace takes the last character, all its bytes.
    if (extends(before, after) && !iscontinuation(before, after.size()) &&
        (before.size() - after.size() == 1 || onekey(before.substr(after.size()))))
        return {"\b"};
    // Else what changed between the text both begin with and the text both
    // end with, each of whole characters.
    std::size_t head = 0, tail = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head])
        ++head;
    while (head > 0 && (iscontinuation(before, head) || iscontinuation(after, head)))
        --head;
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    while (tail > 0 && (iscontinuation(before, before.size() - tail) ||
                        iscontinuation(after, after.size() - tail)))
        --tail;
    recordedkey change{after.substr(head, after.size() - head - tail), 0, true};
    change.at = head;
    change.cut = before.size() - head - tail;
    return change;
}

std::uint64_t viewpicture(TForm1 &form) {
    if (!form.gamescreen.HasCanvas()) return emptyframehash;
    const TCanvas &canvas = form.gamescreen.Canvas();
    std::uint64_t hash = emptyframehash;
    for (int y = 0; y < canvas.Height(); ++y)
        hash = framehash(canvas.ScanLine(y), static_cast<std::size_t>(canvas.Width()), hash);
    return hash;
}
