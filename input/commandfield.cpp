// The command field: the player's letters become turns, steps and waits.
#include "app/form1.h"
#include "app/recorder.h"
#include "world/world.h"

#include <string>

namespace {

enum class effect {
    turnorstep, // turns the actor that way for free; steps once it already faces it
    step,       // steps that way whichever way the actor faces
    wait,       // does nothing but pass the turn
};

struct command {
    const char *text; // the field's whole text, case-sensitive
    effect what;
    std::int32_t direction; // 1 … 4; 0 for a wait
};

// Looked up in this order; the first match is the one applied.
constexpr command commands[] = {
    {"w", effect::turnorstep, dirup},
    {"d", effect::turnorstep, dirright},
    {"s", effect::turnorstep, dirdown},
    {"a", effect::turnorstep, dirleft},
    {"W", effect::step, dirup},
    {"D", effect::step, dirright},
    {"S", effect::step, dirdown},
    {"A", effect::step, dirleft},
    {"q", effect::wait, 0},
};

const command *recognise(const std::string &text) {
    for (const command &c : commands)
        if (text == c.text) return &c;
    return nullptr;
}

// Gives the field back to the player: unlocked, focused, and the view
// centred on the player's actor and repainted.
void handback(TForm1 &form) {
    form.userinput.SetReadOnly(false);
    form.userinput.SetFocus();
    if (intable(playeractor)) {
        viewx = actors[playeractor].x;
        viewy = actors[playeractor].y;
    }
    form.drawgamescreen();
}

// Applies the field's text: runs on every change of it, also the emptying
// below, which re-enters it at once with the empty text (no command: it only
// hands back). The field is locked while the player's own command is
// applied; the emptying hands it back unlocked before the computer actors
// take their turns, and the turn cycle hands it back once more when they
// are done.
void applycommand(TForm1 &form) {
    TEdit &userinput = form.userinput;
    userinput.SetReadOnly(true);
    const command *c = recognise(userinput.Text());
    // An unknown text, or any text once the player is dead (or with no
    // player on the table), stays in the field unapplied until the player
    // edits it.
    if (c == nullptr || !playeralive()) {
        handback(form);
        return;
    }

    TActor &player = actors[playeractor];
    bool turnused = false;
    switch (c->what) {
    case effect::turnorstep:
        if (player.facing != c->direction) {
            player.facing = c->direction;
            break;
        }
        [[fallthrough]];
    case effect::step:
        // A step uses the turn even when a wall or the edge stops it.
        form.objectmover(playeractor, c->direction);
        turnused = true;
        break;
    case effect::wait:
        turnused = true;
        break;
    }

    userinput.SetText("");
    if (turnused)
        form.missionturncycle(playeractor + 1);
    else
        handback(form);
}

} // namespace

// A change the player made finds the field unlocked; the game's own
// emptying finds it locked. What the player typed is recorded once the game
// has handled it (app/recorder.h).
void TForm1::userinputChange(TObject *) {
    const bool typed = !userinput.ReadOnly();
    const std::string text = userinput.Text();
    applycommand(*this);
    if (typed) recordkeys(*this, text);
}
