// A recorded game as a link: read back as it was packed, the length of a
// long game's link, what a damaged link gets (a game played again from its
// link: recording_test.cpp).
#include "app/recording.h"
#include "app/recordinglink.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// Packing a game into a link and unpacking it is tested without any window. somegame supplies nine
// keys that cover plain keys, characters of several bytes and edits with and without a place; the
// tests pack it, then read the link back whole, altered or cut. A link drops the notes and keeps
// the low 32 bits of each hash, so a game read from one is compared with a copy reduced in the
// same way.
recording somegame() {
    recording game;
    game.notes = {"# notes stay in the file"};
    game.seed = 18446744073709551615ULL;
    game.screensize = "15";
    game.level = "a\\b\tc\x01";
    game.actors = "  7 ";
    game.walls = "z\xc3\xa9ro";
    game.keys = {{"w", 0x0123456789abcdefULL},
                 {" ", 0xffffffffffffffffULL},
                 {"\b", 0},
                 {"\xc3\xa9", 42},
                 {"\xf0\x9f\x98\x80", 43},
                 {"~", 44},
                 {"a b\\\x01 ", 3, true},
                 {"", 4, true},
                 {"x\xc3\xa9", 5, true, false, 300, 2}};
    return game;
}

TEST(RecordingLink, ReadsBackWhatItPackedItsHashesHalved) {
    const recording game = somegame();
    const std::string link = recordinglink(game);
    // Letters, digits, `-` and `_` stand in a URL as they are; any other character might be
    // escaped on the way, and the reader refuses an escaped link.
    EXPECT_EQ(link.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                     "0123456789-_"),
              std::string::npos)
        << link;
    std::string error;
    const recording read = readrecordinglink(link, error);
    ASSERT_EQ(error, "");
    // The same game, its notes left behind and its hashes halved.
    recording halved = game;
    halved.notes.clear();
    // The low half is kept: 0x0123456789abcdef becomes 89abcdef. shorthash marks it, or the eight
    // digits could not be told from a full hash with a zero upper half.
    for (recordedkey &key : halved.keys)
        key.picture &= 0xffffffffULL, key.shorthash = true;
    EXPECT_EQ(recordinglines(read), recordinglines(halved));
    EXPECT_TRUE(samepicture(read.keys[0], game.keys[0].picture));
    // Bit 31 is the highest bit of the kept half, so a difference there must still be noticed.
    EXPECT_FALSE(samepicture(read.keys[0], game.keys[0].picture ^ 1ULL << 31));
    // Written as a file, the short hashes read back alike.
    std::string text;
    for (const std::string &line : recordinglines(read))
        text += line + '\n';
    EXPECT_NE(text.find("key w 89abcdef\n"), std::string::npos) << text;
    EXPECT_EQ(readrecording(text, error).keys.size(), game.keys.size());
    EXPECT_EQ(error, "");
}

TEST(RecordingLink, AGameOfThreeHundredKeysFitsInAShareableLink) {
    recording game{.notes = {},
                   .seed = 1766000000,
                   .screensize = "61",
                   .level = "22",
                   .actors = "7",
                   .walls = "20",
                   .keys = {}};
    const std::string keys = "wasdqezxc";
    for (std::size_t i = 0; i < 300; ++i)
        game.keys.push_back({std::string(1, keys[i % keys.size()]), i * 0x9e3779b97f4a7c15ULL});
    // With 64 characters to choose from, one carries six bits. Three hundred halved hashes take
    // 1600 characters; whole ones would take 3200 and break the limit by themselves.
    const std::size_t length = recordinglink(game).size();
    RecordProperty("linklength", static_cast<int>(length));
    std::printf("a 300-key game's link: %zu characters after #game=\n", length);
    EXPECT_LE(length, 2100u);
}

struct Damaged {
    const char *name;
    std::string link;
    const char *said;
};

TEST(RecordingLink, ADamagedLinkIsRefusedWithWhatIsWrong) {
    const std::string good = recordinglink(somegame());
    // Characters are counted from 1, so replacing the one at index 9 is reported as character 10.
    // Three characters hold 18 bits, so dropping the last three cuts into the ninth and last key.
    const Damaged rows[] = {
        {"empty", "", "the link holds no game"},
        {"a character of no link", good.substr(0, 9) + "+" + good.substr(10),
         "character 10 is none"},
        {"an escaped character", "AQ%41", "character 3 is none"},
        {"a zero byte", std::string("AQ\0A", 4), "character 3 is none"},
        {"another version", "Ag", "the link is of version 2"},
        {"version only", "AQ", "cut short before its keys"},
        {"settings cut short", good.substr(0, 8), "cut short before its keys"},
        {"key cut short", good.substr(0, good.size() - 3), "cut short in key 9"},
        // 1, seed 5, four empty settings, then a key of byte 0x7f.
        {"no key of the game", "AQUAAAAAfwAAAAA", "key 1 is not"},
        {"a seed past 64 bits", "Af____________8B", "cut short before its keys"},
        {"huge", std::string(recordingsizelimit + 1, 'A'), "longer than 8 MiB"},
    };
    for (const Damaged &row : rows) {
        SCOPED_TRACE(row.name);
        std::string error;
        const recording game = readrecordinglink(row.link, error);
        EXPECT_NE(error.find(row.said), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        EXPECT_TRUE(game.keys.empty());
    }
    // Every link cut anywhere is refused or read, never more.
    for (std::size_t cut = 0; cut < good.size(); ++cut) {
        std::string error;
        const recording game = readrecordinglink(good.substr(0, cut), error);
        EXPECT_TRUE(!error.empty() || game.keys.size() < somegame().keys.size()) << cut;
    }
}

} // namespace
