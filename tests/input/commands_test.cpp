// Keys typed into the command field, one row a case: where the player's
// actor ends up and facing which way, what stays in the field, whether the
// turn passed (the computer actors' draws), and how the view was repainted
// by the last key.
#include "input/commandmission.h"
#include "support/rowname.h"

#include "world/world.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace {

// clang-format off
// The player (1) in the middle; actor 2 of the same team, who on its turn
// searches for a foe, finds none and stays: one Random(4) a passed turn.
const Level middle = {
    "#####",
    "#..2#",
    "#.1.#",
    "#...#",
    "#####",
};
// The same with the ids swapped: the player holds the highest id.
const Level middlelast = {
    "#####",
    "#..1#",
    "#.2.#",
    "#...#",
    "#####",
};
const Level corner = {
    "#####",
    "#1..#",
    "#...#",
    "#..2#",
    "#####",
};
// No border walls: the player stands at the level's top-left edge.
const Level edge = {
    "1..",
    "...",
    "..2",
};
// Actor 2 above the player; the rows that use it put it on the other team.
const Level foeabove = {
    "#####",
    "#.2.#",
    "#.1.#",
    "#...#",
    "#####",
};
// clang-format on

const std::vector<ScriptedRandom::Draw> passed = {{4, 0}};

// The keys of a row, in order: text typed a character a key, and keys pressed
// by name between the texts, as {"Qw", home, del}.
class Keys {
  public:
    Keys() = default;
    Keys(const char *text) { typein(text); }
    Keys(std::initializer_list<std::variant<const char *, testkey>> parts) {
        for (const auto &part : parts) {
            if (const testkey *named = std::get_if<testkey>(&part))
                presses.push_back({*named});
            else
                typein(std::get<const char *>(part));
        }
    }

    std::vector<keypress> presses;

  private:
    void typein(const char *text) {
        for (const char *c = text; *c != 0; ++c)
            presses.push_back({testkey::character, std::string(1, *c)});
    }
};

constexpr testkey home = testkey::home, del = testkey::deletekey, backspace = testkey::backspace;

// Where the player's actor stands and which way it faces.
struct Place {
    std::int32_t x = 2, y = 2, facing = dirdown;
};

struct Row {
    const char *name = "";
    const Level *level = &middle;
    std::int32_t player = 1;
    std::int32_t facing = dirdown;
    bool foe = false;      // actor 2 on the other team
    std::int32_t hp = 100; // the player's health; 0 or below: dead
    Keys keys{};
    // Expected after the keys:
    Place end{};
    std::string field{};                       // what stays in the field
    std::vector<ScriptedRandom::Draw> draws{}; // none: the turn did not pass
    std::int32_t foehp = 100;
    std::size_t repaints = 2; // by the last key: 2 when applied, 1 when not
};

void PrintTo(const Row &row, std::ostream *os) {
    *os << row.name;
}

// clang-format off
const Row rows[] = {
    // Lower case: a turn for free, or a step once facing that way.
    {.name = "w facing up steps up", .facing = dirup, .keys = "w", .end = {2, 1, dirup},
     .draws = passed},
    {.name = "w facing right turns up", .facing = dirright, .keys = "w", .end = {2, 2, dirup}},
    {.name = "d facing right steps right", .facing = dirright, .keys = "d",
     .end = {3, 2, dirright}, .draws = passed},
    {.name = "d facing left turns right", .facing = dirleft, .keys = "d",
     .end = {2, 2, dirright}},
    {.name = "s facing down steps down", .keys = "s", .end = {2, 3, dirdown}, .draws = passed},
    {.name = "s facing up turns down", .facing = dirup, .keys = "s", .end = {2, 2, dirdown}},
    {.name = "a facing left steps left", .facing = dirleft, .keys = "a", .end = {1, 2, dirleft},
     .draws = passed},
    {.name = "a facing down turns left", .keys = "a", .end = {2, 2, dirleft}},
    {.name = "ww turns then steps", .keys = "ww", .end = {2, 1, dirup}, .draws = passed},
    // Upper case: a step without turning, always passing the turn.
    {.name = "W facing down steps up", .keys = "W", .end = {2, 1, dirdown}, .draws = passed},
    {.name = "D facing up steps right", .facing = dirup, .keys = "D", .end = {3, 2, dirup},
     .draws = passed},
    {.name = "S facing left steps down", .facing = dirleft, .keys = "S", .end = {2, 3, dirleft},
     .draws = passed},
    {.name = "A facing right steps left", .facing = dirright, .keys = "A",
     .end = {1, 2, dirright}, .draws = passed},
    {.name = "q waits", .keys = "q", .end = {2, 2, dirdown}, .draws = passed},
    // A blocked step still passes the turn.
    {.name = "W into a wall", .level = &corner, .keys = "W", .end = {1, 1, dirdown},
     .draws = passed},
    {.name = "a facing left into a wall", .level = &corner, .facing = dirleft, .keys = "a",
     .end = {1, 1, dirleft}, .draws = passed},
    {.name = "A at the left edge", .level = &edge, .keys = "A", .end = {0, 0, dirdown},
     .draws = passed},
    {.name = "w facing up at the top edge", .level = &edge, .facing = dirup, .keys = "w",
     .end = {0, 0, dirup}, .draws = passed},
    // A step into a foe strikes it (Random(100) 40: 10 damage, as it faces
    // the player); on its turn it strikes back (Random(90) 0: no damage).
    {.name = "W strikes a foe", .level = &foeabove, .foe = true, .keys = "W",
     .end = {2, 2, dirdown}, .draws = {{100, 40}, {90, 0}}, .foehp = 90},
    {.name = "q by the highest id passes to actor 1", .level = &middlelast, .player = 2,
     .keys = "q", .end = {2, 2, dirdown}, .draws = passed},
    // Any other text stays in the field unapplied, and keys add to it.
    {.name = "Q stays", .keys = "Q", .field = "Q", .repaints = 1},
    {.name = "letters after an unknown one add up", .keys = "Qws", .field = "Qws",
     .repaints = 1},
    {.name = "ww in the field stays", .keys = {"Qww", home, del}, .field = "ww", .repaints = 1},
    {.name = "w with a space stays", .keys = {" ", home, "w"}, .field = "w ", .repaints = 1},
    {.name = "the empty text is no command", .keys = {"Q", backspace}, .repaints = 1},
    // Deleting the extra characters leaves a command, which then applies.
    {.name = "deleting down to w turns", .keys = {"Qw", home, del}, .end = {2, 2, dirup}},
    {.name = "deleting down to W steps", .keys = {"xW", home, del}, .end = {2, 1, dirdown},
     .draws = passed},
    // A dead player's letters stay, and nothing moves.
    {.name = "dead W stays", .hp = 0, .keys = "W", .field = "W", .repaints = 1},
    {.name = "dead below zero letters add up", .hp = -7, .keys = "Wq", .field = "Wq",
     .repaints = 1},
};
// clang-format on

class Commands : public CommandMission, public ::testing::WithParamInterface<Row> {};

TEST_P(Commands, Apply) {
    const Row &row = GetParam();
    startmission(*row.level, row.player, row.facing);
    TActor &player = actors[row.player];
    player.hp = row.hp;
    if (row.hp <= 0) player.state = dead;
    const std::int32_t other = 3 - row.player;
    if (row.foe) actors[other].team = 2;
    for (const ScriptedRandom::Draw &d : row.draws)
        random.expect(d.bound, d.answer);

    const std::vector<keypress> &keys = row.keys.presses;
    ASSERT_FALSE(keys.empty());
    for (auto key = keys.begin(); key + 1 != keys.end(); ++key)
        press(*key);
    repaints.clear();
    // The last key lands with the focus elsewhere: the field takes it back.
    form->settinglevelsize.SetFocus();
    press(keys.back());

    EXPECT_EQ(player.x, row.end.x);
    EXPECT_EQ(player.y, row.end.y);
    EXPECT_EQ(player.facing, row.end.facing);
    EXPECT_EQ(form->userinput.Text(), row.field);
    EXPECT_FALSE(form->userinput.ReadOnly());
    EXPECT_TRUE(form->userinput.Focused());
    EXPECT_EQ(random.asked().size(), row.draws.size()) << "the computer actors' turns";
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(actors[other].hp, row.foehp);
    EXPECT_EQ(player.hp, row.hp);

    // Every repaint of the last key was centred on where the player ended
    // up, and showed what a fresh paint of the world now shows.
    EXPECT_EQ(viewx, row.end.x);
    EXPECT_EQ(viewy, row.end.y);
    const std::vector<Repaint> seen = std::move(repaints);
    form->drawgamescreen();
    const std::vector<std::uint32_t> now = bitmap();
    ASSERT_EQ(seen.size(), row.repaints);
    for (const Repaint &r : seen) {
        EXPECT_EQ(r.viewx, row.end.x);
        EXPECT_EQ(r.viewy, row.end.y);
        EXPECT_TRUE(r.pixels == now) << "a repaint showed another picture";
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, Commands, ::testing::ValuesIn(rows), namedbyrow{});

} // namespace
