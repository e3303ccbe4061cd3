#include "robust/missionplan.h"

#include "platform/random.h"

#include <Qt>

#include <string>

namespace {

// The plan's own draws, apart from the game's.
constexpr std::uint64_t planstream = 0x51f15eed;

struct weighted {
    int weight;
    keystroke k;
};

// The mix of one keystroke, weights out of their sum: the nine command
// letters most, then editing keys, other characters and clicks.
const weighted mix[] = {
    {6, {keystroke::key, Qt::Key_W, "w", 0, 0}},
    {6, {keystroke::key, Qt::Key_A, "a", 0, 0}},
    {6, {keystroke::key, Qt::Key_S, "s", 0, 0}},
    {6, {keystroke::key, Qt::Key_D, "d", 0, 0}},
    {4, {keystroke::key, Qt::Key_W, "W", 0, 0}},
    {4, {keystroke::key, Qt::Key_A, "A", 0, 0}},
    {4, {keystroke::key, Qt::Key_S, "S", 0, 0}},
    {4, {keystroke::key, Qt::Key_D, "D", 0, 0}},
    {6, {keystroke::key, Qt::Key_Q, "q", 0, 0}},
    {6, {keystroke::text, 0, "", 0, 0}},         // another printable character, drawn below
    {2, {keystroke::text, 0, "\xd0\xb6", 0, 0}}, // a Cyrillic letter
    {2, {keystroke::text, 0, "\xc3\xa9", 0, 0}}, // a Latin letter with an accent
    {7, {keystroke::key, Qt::Key_Backspace, "\b", 0, 0}},
    {3, {keystroke::key, Qt::Key_Delete, "", 0, 0}},
    {3, {keystroke::key, Qt::Key_Home, "", 0, 0}},
    {3, {keystroke::key, Qt::Key_Return, "\r", 0, 0}},
    {2, {keystroke::key, Qt::Key_Escape, "", 0, 0}},
    {2, {keystroke::key, Qt::Key_Tab, "\t", 0, 0}},
    {3, {keystroke::key, Qt::Key_Space, " ", 0, 0}},
    {3, {keystroke::clickview, 0, "", 0, 0}},
    {2, {keystroke::clicklog, 0, "", 0, 0}},
};

// Wall texts that are no whole number.
const char *const nonumber[] = {"", "abc", "20%", " 5", "1.5"};

int totalweight() {
    int total = 0;
    for (const weighted &w : mix)
        total += w.weight;
    return total;
}

keystroke drawkeystroke(Pcg32 &draw) {
    int pick = draw.below(totalweight());
    for (const weighted &w : mix) {
        if (pick >= w.weight) {
            pick -= w.weight;
            continue;
        }
        keystroke k = w.k;
        if (k.what == keystroke::text && k.typed.empty())
            k.typed = std::string(1, static_cast<char>('!' + draw.below('~' - '!' + 1)));
        if (k.what == keystroke::clickview || k.what == keystroke::clicklog) {
            k.x = draw.below(10000);
            k.y = draw.below(10000);
        }
        return k;
    }
    return mix[0].k;
}

} // namespace

missionplan planmission(std::uint64_t seed, int keystrokes, int maxview) {
    Pcg32 draw(seed, planstream);
    missionplan plan;
    missionsettings &s = plan.settings;
    s.screensize = std::to_string(draw.below(maxview) + 1);
    s.level = std::to_string(draw.below(100));
    s.actors = std::to_string(draw.below(1000));
    if (draw.below(20) == 0)
        s.walls = nonumber[draw.below(std::size(nonumber))];
    else
        s.walls = std::to_string(draw.below(121) - 10);
    plan.keys.reserve(static_cast<std::size_t>(keystrokes));
    for (int i = 0; i < keystrokes; ++i)
        plan.keys.push_back(drawkeystroke(draw));
    return plan;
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
    case keystroke::text:
        return "'" + k.typed + "'";
    case keystroke::key:
        break;
    }
    switch (k.qtkey) {
    case Qt::Key_Backspace:
        return "Backspace";
    case Qt::Key_Delete:
        return "Delete";
    case Qt::Key_Home:
        return "Home";
    case Qt::Key_Return:
        return "Return";
    case Qt::Key_Escape:
        return "Escape";
    case Qt::Key_Tab:
        return "Tab";
    case Qt::Key_Space:
        return "space";
    default:
        return "'" + k.typed + "'";
    }
}
