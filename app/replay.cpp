/*
 * Drives the game's form through a recording: typesettings seeds and fills the fields, clickbegin
 * starts the mission, and typekey applies the keys one by one. That order matters, as the mission
 * starts from the seed and fields set before it. checkreplay and replaytolastkey share
 * playcompared, which runs without pauses and stops at the first compared picture that differs,
 * while showreplay paces the same steps for a viewer and compares nothing.
 */
#include "app/replay.h"

#include "app/form1.h"
#include "app/recorder.h"
#include "platform/application.h"
#include "platform/messages.h"
#include "platform/random.h"

namespace {

// The boxes of a replay that nobody watches: each closes as it opens.
class AnsweredBoxes : public MessageSink {
  public:
    void show(messagekind, const std::string &, const std::string &) override {}
};

} // namespace

void typesettings(TForm1 &form, const recording &game) {
    Randomize(game.seed);
    form.settinggamescreensize.SetText(game.screensize);
    form.settinglevelsize.SetText(game.level);
    form.settinglevelactors.SetText(game.actors);
    form.settinglevelwallpercentage.SetText(game.walls);
}

void clickbegin(TForm1 &form) {
    dispatchevent(form.Panel1.OnClick, &form.Panel1);
}

void typekey(TForm1 &form, const recordedkey &key) {
    TEdit &field = form.userinput;
    if (field.ReadOnly()) return;
    // Setting the field can run a command that empties it, so the text is read afresh for each
    // key.
    std::string text = field.Text();
    if (key.edit || key.key != "\b") {
        field.SetText(key.edit ? editedtext(text, key) : text + key.key);
        return;
    }
    if (text.empty()) return;
    // The last character, all its bytes.
    std::size_t last = text.size() - 1;
    // UTF-8 continuation bytes have the top bits 10. For "aé" (61 c3 a9) the index steps back from
    // 2 to 1, and erasing from there leaves "a".
    while (last > 0 && (static_cast<unsigned char>(text[last]) & 0xc0u) == 0x80)
        --last;
    text.erase(last);
    field.SetText(text);
}

namespace {

// Plays the recording in the form, comparing the picture after the keys
// `compared` says.
template <class Compared>
std::optional<replayparting> playcompared(TForm1 &form, const recording &game, Compared compared) {
    AnsweredBoxes answered;
    // The sink is a local object, so the earlier one must be back in place before this function
    // returns.
    MessageSink *before = setmessagesink(&answered);
    typesettings(form, game);
    clickbegin(form);
    std::optional<replayparting> parting;
    for (std::size_t i = 0; i < game.keys.size() && !parting; ++i) {
        typekey(form, game.keys[i]);
        // A key that is not compared has still been typed, since later pictures depend on it.
        if (!compared(i)) continue;
        const std::uint64_t played = viewpicture(form);
        if (!samepicture(game.keys[i], played))
            parting = replayparting{i, game.keys[i].picture, played};
    }
    setmessagesink(before);
    return parting;
}

} // namespace

bool comparedoncontinue(std::size_t key, std::size_t keys) {
    // A picture's hash reads the whole view, far more than the key's own
    // work.
    constexpr std::size_t stride = 500;
    // With 1200 keys, indexes 0, 500, 1000 and 1199 are compared. The second test makes sure the
    // state handed to the player is checked.
    return key % stride == 0 || key + 1 == keys;
}

std::optional<replayparting> checkreplay(TForm1 &form, const recording &game) {
    return playcompared(form, game, [](std::size_t) { return true; });
}

std::optional<replayparting> replaytolastkey(TForm1 &form, const recording &game) {
    const std::size_t keys = game.keys.size();
    const auto parting =
        playcompared(form, game, [keys](std::size_t i) { return comparedoncontinue(i, keys); });
    if (!parting) return parting;
    // The first key whose picture parts, in a window of its own.
    TForm1 again;
    again.DoCreate();
    const auto first = checkreplay(again, game);
    // Should the second run match throughout, the parting already found is still reported.
    return first ? first : parting;
}

bool showreplay(TForm1 &form, const recording &game, double keyspersecond) {
    // How long a viewer sees the settings, and each stage box.
    constexpr int settingspause = 1500, boxespause = 1200;
    // 20 keys a second give 50 ms a key; rates above 1000 round down to no pause.
    const int step = keyspersecond > 0 ? static_cast<int>(1000 / keyspersecond) : 0;
    form.ShowCentred();
    typesettings(form, game);
    if (!Application.Pause(settingspause)) return false;
    setboxpause(boxespause);
    clickbegin(form);
    setboxpause(0);
    for (const recordedkey &key : game.keys) {
        if (!Application.Pause(step)) return false;
        typekey(form, key);
    }
    // Asks once more after the last key, so that leaving at that point is reported too.
    return Application.Pause(0);
}

std::string replayverdict(const std::string &path, const recording &game,
                          const std::optional<replayparting> &parting) {
    if (!parting)
        return path + ": " + std::to_string(game.keys.size()) +
               " keys replayed, every picture as recorded";
    const replayparting &p = *parting;
    // Keys count from 0 inside and from 1 in the message. `game` must be the recording that was
    // checked, as p.key indexes its keys.
    return path + ": key " + std::to_string(p.key + 1) + " of " + std::to_string(game.keys.size()) +
           " (" + keyname(game.keys[p.key]) + ") shows another picture: recorded " +
           hashtext(p.recorded, game.keys[p.key].shorthash) + ", replayed " +
           hashtext(p.played, game.keys[p.key].shorthash);
}
