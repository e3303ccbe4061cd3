#include "robust/missionplan.h"

#include "platform/random.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

// A keystroke at view v costs about (costview + v²) / costview times one at
// view 1, as measured: 0.09 ms at views up to 30, 0.28 ms at 90 … 99 (the
// world's check and the event's way to the game weigh as much as a view of
// some 70 cells square).
constexpr long costview = 5000;

// The plan's own draws, apart from the game's.
constexpr std::uint64_t planstream = 0x51f15eed;

keystroke press(testkey key, const char *typed = "") {
    return {keystroke::key, key, typed, 0, 0};
}

keystroke character(const char *typed) {
    return press(testkey::character, typed);
}

const keystroke letters[] = {
    character("w"), character("d"), character("s"), character("a"), character("W"),
    character("D"), character("S"), character("A"), character("q"),
};

// Keys that type no command: a printable character of ASCII, a Cyrillic
// letter, a Latin letter with an accent, or a space. All but the space come
// as text only, without a key of their own.
keystroke other(Pcg32 &draw) {
    switch (draw.below(8)) {
    case 0:
        return press(testkey::textonly, "\xd0\xb6");
    case 1:
        return press(testkey::textonly, "\xc3\xa9");
    case 2:
        return character(" ");
    default: {
        const char typed[] = {static_cast<char>('!' + draw.below('~' - '!' + 1)), 0};
        return press(testkey::textonly, typed);
    }
    }
}

keystroke click(keystroke::kind where, Pcg32 &draw) {
    keystroke k{where, testkey::textonly, "", 0, 0};
    k.x = draw.below(10000);
    k.y = draw.below(10000);
    return k;
}

// Lone keys, each with the top of its share of the hundred below.
const std::pair<int, keystroke> lonekeys[] = {
    {83, press(testkey::backspace)}, {85, press(testkey::deletekey)}, {87, press(testkey::home)},
    {90, press(testkey::enter)},     {92, press(testkey::escape)},    {94, press(testkey::tab)},
};

// One gesture of the player, one or more keystrokes, weighted: mostly a
// command letter; now and then a slip (other keys, command letters among
// them, typed into the field and taken back with Backspace, or a Home and a
// Delete); or a lone editing key, Return, Escape, Tab, or a click.
void gesture(Pcg32 &draw, std::vector<keystroke> &keys) {
    const int pick = draw.below(100);
    if (pick < 70) {
        keys.push_back(letters[draw.below(std::size(letters))]);
    } else if (pick < 80) {
        const int typed = 1 + draw.below(3);
        keys.push_back(other(draw));
        for (int i = 1; i < typed; ++i)
            keys.push_back(draw.below(2) == 0 ? other(draw)
                                              : letters[draw.below(std::size(letters))]);
        if (draw.below(4) == 0) {
            keys.push_back(press(testkey::home));
            for (int i = 0; i < typed; ++i)
                keys.push_back(press(testkey::deletekey));
        } else {
            for (int i = 0; i < typed; ++i)
                keys.push_back(press(testkey::backspace));
        }
    } else if (pick < 94) {
        for (const auto &[below, k] : lonekeys)
            if (pick < below) {
                keys.push_back(k);
                break;
            }
    } else if (pick < 98) {
        keys.push_back(click(keystroke::clickview, draw));
    } else {
        keys.push_back(click(keystroke::clicklog, draw));
    }
}

// Wall texts that are no whole number.
const char *const nonumber[] = {"", "abc", "20%", " 5", "1.5"};

} // namespace

missionplan planmission(std::uint64_t seed, int keystrokes, int maxview) {
    Pcg32 draw(seed, planstream);
    missionplan plan;
    missionsettings &s = plan.settings;
    const int view = draw.below(std::clamp(maxview, 1, 99)) + 1;
    s.screensize = std::to_string(view);
    s.level = std::to_string(draw.below(100));
    s.actors = std::to_string(draw.below(1000));
    if (draw.below(20) == 0)
        s.walls = nonumber[draw.below(std::size(nonumber))];
    else
        s.walls = std::to_string(draw.below(121) - 10);
    const auto wanted = static_cast<std::size_t>(keysforview(keystrokes, view));
    plan.keys.reserve(wanted + 8);
    while (plan.keys.size() < wanted)
        gesture(draw, plan.keys);
    plan.keys.resize(wanted);
    return plan;
}

int keysforview(int keystrokes, int view) {
    const long full = std::max(keystrokes, 0);
    if (view <= 12) return static_cast<int>(full);
    return static_cast<int>(full * (costview + 12 * 12) / (costview + view * view));
}

std::string describe(const missionsettings &s) {
    return "view " + s.screensize + ", level " + s.level + ", actors " + s.actors + ", walls '" +
           s.walls + "'";
}

std::string describe(const keystroke &k) {
    switch (k.what) {
    case keystroke::clickview:
    case keystroke::clicklog:
        return std::string("click on the ") + (k.what == keystroke::clickview ? "view" : "log") +
               " at " + std::to_string(k.x) + "," + std::to_string(k.y) + " (of 10000)";
    case keystroke::key:
        break;
    }
    const std::pair<testkey, const char *> names[] = {
        {testkey::backspace, "Backspace"}, {testkey::deletekey, "Delete"}, {testkey::home, "Home"},
        {testkey::enter, "Return"},        {testkey::escape, "Escape"},    {testkey::tab, "Tab"}};
    for (const auto &[key, name] : names)
        if (k.pressed == key) return name;
    return k.typed == " " ? "space" : "'" + k.typed + "'";
}
