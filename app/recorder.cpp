#include "app/recorder.h"

#include "app/form1.h"
#include "app/recording.h"

#include <cstdio>
#include <memory>

namespace {

struct Closer {
    void operator()(std::FILE *file) const { std::fclose(file); }
};

struct Recorder {
    std::unique_ptr<std::FILE, Closer> file;
    std::string fieldtext; // the command field's text as the game last left it

    void write(const std::string &line) {
        if (file == nullptr) return;
        std::fputs((line + '\n').c_str(), file.get());
        std::fflush(file.get());
    }
};

Recorder recorder;

// Whether text[i] continues a character of UTF-8 begun before it.
bool iscontinuation(const std::string &text, std::size_t i) {
    return i < text.size() && (static_cast<unsigned char>(text[i]) & 0xc0u) == 0x80;
}

} // namespace

bool recordinto(const std::string &path, std::string &error) {
    recorder.file.reset(std::fopen(path.c_str(), "wb"));
    if (recorder.file == nullptr) {
        error = "cannot be written";
        return false;
    }
    recorder.write(recordingversionline());
    return true;
}

void stoprecording() {
    recorder.file.reset();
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
    if (recorder.file == nullptr) return;
    const std::uint64_t picture = viewpicture(form);
    for (const std::string &key : keysbetween(recorder.fieldtext, typed))
        recorder.write(recordingkeyline({key, picture}));
    recorder.fieldtext = form.userinput.Text();
}

std::vector<std::string> keysbetween(const std::string &before, const std::string &after) {
    std::size_t common = 0;
    while (common < before.size() && common < after.size() && before[common] == after[common])
        ++common;
    while (common > 0 && (iscontinuation(before, common) || iscontinuation(after, common)))
        --common;
    std::vector<std::string> keys;
    for (std::size_t i = common; i < before.size(); ++i)
        if (!iscontinuation(before, i)) keys.emplace_back("\b");
    for (std::size_t i = common; i < after.size(); ++i)
        if (iscontinuation(after, i) && !keys.empty())
            keys.back() += after[i];
        else
            keys.emplace_back(1, after[i]);
    return keys;
}

std::uint64_t viewpicture(TForm1 &form) {
    if (!form.gamescreen.HasCanvas()) return emptyframehash;
    const TCanvas &canvas = form.gamescreen.Canvas();
    std::uint64_t hash = emptyframehash;
    for (int y = 0; y < canvas.Height(); ++y)
        hash = framehash(canvas.ScanLine(y), static_cast<std::size_t>(canvas.Width()), hash);
    return hash;
}
