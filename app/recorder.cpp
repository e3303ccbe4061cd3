#include "app/recorder.h"

#include "app/form1.h"
#include "app/recording.h"

#include <cstdio>
#include <memory>
#include <utility>

namespace {

struct Closer {
    void operator()(std::FILE *file) const { std::fclose(file); }
};

struct Recorder {
    std::unique_ptr<std::FILE, Closer> file;
    std::function<void(const std::string &)> written; // kept in memory: told of each line
    std::string text;                                 // the recording so far, when kept in memory
    std::string fieldtext; // the command field's text as the game last left it

    bool on() const { return file != nullptr || written != nullptr; }

    void tofile(const std::string &line) {
        if (file == nullptr) return;
        std::fputs((line + '\n').c_str(), file.get());
        std::fflush(file.get());
    }
    void tomemory(const std::string &line) {
        if (written == nullptr) return;
        text += line + '\n';
        written(text);
    }
    void write(const std::string &line) {
        tofile(line);
        tomemory(line);
    }
};

Recorder recorder;

// Whether text[i] continues a character of UTF-8 begun before it.
bool iscontinuation(const std::string &text, std::size_t i) {
    return i < text.size() && (static_cast<unsigned char>(text[i]) & 0xc0u) == 0x80;
}

} // namespace

bool recordinto(const std::string &path, std::string &error) {
    recorder.fieldtext.clear();
    recorder.file.reset(std::fopen(path.c_str(), "wb"));
    if (recorder.file == nullptr) {
        error = "cannot be written";
        return false;
    }
    recorder.tofile(recordingversionline());
    return true;
}

void recordinmemory(std::function<void(const std::string &text)> written) {
    recorder.fieldtext.clear();
    recorder.text.clear();
    recorder.written = std::move(written);
    recorder.tomemory(recordingversionline());
}

void stoprecording() {
    recorder.file.reset();
    recorder.written = nullptr;
    recorder.text.clear();
}

void recordseed(std::uint64_t seed) {
    recorder.write(recordingseedline(seed));
}

void recordsettings(const TForm1 &form) {
    recorder.write(recordingsettingline("screensize", form.settinggamescreensize.Text()));
    recorder.write(recordingsettingline("level", form.settinglevelsize.Text()));
    recorder.write(recordingsettingline("actors", form.settinglevelactors.Text()));
    recorder.write(recordingsettingline("walls", form.settinglevelwallpercentage.Text()));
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
    return {after, 0, true};
}

std::uint64_t viewpicture(TForm1 &form) {
    if (!form.gamescreen.HasCanvas()) return emptyframehash;
    const TCanvas &canvas = form.gamescreen.Canvas();
    std::uint64_t hash = emptyframehash;
    for (int y = 0; y < canvas.Height(); ++y)
        hash = framehash(canvas.ScanLine(y), static_cast<std::size_t>(canvas.Width()), hash);
    return hash;
}
