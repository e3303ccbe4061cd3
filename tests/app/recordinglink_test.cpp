// A recorded game as a link: read back as it was packed, the length of a
// long game's link, what a damaged link gets, and a game played again from
// its link.
#include "app/recorder.h"
#include "app/recording.h"
#include "app/recordinglink.h"
#include "app/replay.h"
#include "testsupport/missionstart.h"
#include "testsupport/testdriver.h"
#include "testsupport/testwindow.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

namespace {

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
                 {"", 4, true}};
    return game;
}

TEST(RecordingLink, ReadsBackWhatItPackedItsHashesHalved) {
    const recording game = somegame();
    const std::string link = recordinglink(game);
    EXPECT_EQ(link.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                     "0123456789-_"),
              std::string::npos)
        << link;
    std::string error;
    const recording read = readrecordinglink(link, error);
    ASSERT_EQ(error, "");
    EXPECT_EQ(read.seed, game.seed);
    EXPECT_EQ(read.screensize, game.screensize);
    EXPECT_EQ(read.level, game.level);
    EXPECT_EQ(read.actors, game.actors);
    EXPECT_EQ(read.walls, game.walls);
    ASSERT_EQ(read.keys.size(), game.keys.size());
    for (std::size_t i = 0; i < game.keys.size(); ++i) {
        EXPECT_EQ(read.keys[i].key, game.keys[i].key) << i;
        EXPECT_EQ(read.keys[i].edit, game.keys[i].edit) << i;
        EXPECT_TRUE(read.keys[i].shorthash) << i;
        EXPECT_TRUE(samepicture(read.keys[i], game.keys[i].picture)) << i;
        EXPECT_FALSE(samepicture(read.keys[i], game.keys[i].picture ^ 1)) << i;
    }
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
    const Damaged rows[] = {
        {"empty", "", "the link holds no game"},
        {"a character of no link", good.substr(0, 9) + "+" + good.substr(10),
         "character 10 is none"},
        {"an escaped character", "AQ%41", "character 3 is none"},
        {"a zero byte", std::string("AQ\0A", 4), "character 3 is none"},
        {"another version", "Ag", "the link is of version 2"},
        {"version only", "AQ", "cut short before its keys"},
        {"settings cut short", good.substr(0, 8), "cut short before its keys"},
        {"key cut short", good.substr(0, good.size() - 3), "cut short in key 8"},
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

// A game played with keys, a blocking letter and Backspace among them, sent
// as a link, replays picture for picture in a fresh window.
TEST(RecordingLink, AGameReplaysFromItsLink) {
    const std::string path =
        (std::filesystem::temp_directory_path() / "quorvex-link-test.qvx").string();
    {
        TestWindow window;
        ASSERT_TRUE(window.open());
        std::string error;
        ASSERT_TRUE(recordinto(path, error)) << error;
        recordseed(12);
        window.random.thenrandom(12);
        beginmission(*window.form,
                     {.screensize = "9", .level = "14", .actors = "5", .walls = "15"});
        testdriver().type(window.form->userinput, "wxd");
        testdriver().key(window.form->userinput, {testkey::backspace});
        testdriver().type(window.form->userinput, "dSSaqwwd");
        stoprecording();
    }
    std::string error;
    const recording recorded = readrecordingfile(path, error);
    ASSERT_EQ(error, "");
    std::remove(path.c_str());
    const recording game = readrecordinglink(recordinglink(recorded), error);
    ASSERT_EQ(error, "");
    TestWindow again;
    again.openhidden();
    again.random.thenrandom(game.seed);
    const auto parting = checkreplay(*again.form, game);
    EXPECT_FALSE(parting) << replayverdict("the link", game, parting);
}

} // namespace
