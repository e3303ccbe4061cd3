// Recordings: what the reader refuses, and with what; a recording read back
// as it was written; the keys a change of the command field stands for; a
// game recorded as it is played and checked again in a fresh window.
#include "app/recorder.h"
#include "app/recording.h"
#include "app/recordinglink.h"
#include "app/replay.h"
#include "testsupport/missionstart.h"
#include "testsupport/testdriver.h"
#include "testsupport/testwindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Recordings are checked here from both ends: texts are fed straight to readrecording, and games
// played in a TestWindow are written to a file, read back and replayed in a second window. The
// error string tells how a reading went: empty on success, one line on refusal. keybetween turns
// two states of the command field into a key or an edit, and editedtext applies such an edit
// again. In the played games the recorder is started and told the seed before the mission begins,
// and stopped before its file is read. The second window's random source is given the recorded
// seed, so that the replay draws the same numbers.
const std::string header = "quorvex recording 1\nseed 5\nscreensize 15\nlevel 22\n"
                           "actors 7\nwalls 20\n";

// The text is a std::string so that a row can hold a zero byte, and `said` is only a part of the
// message, so the rest of the wording may change without breaking a row.
struct Hostile {
    const char *name;
    std::string text;
    const char *said; // found in the one-line message
};

TEST(Recording, EveryHostileTextIsRefusedWithWhatIsWrongAndWhere) {
    const Hostile rows[] = {
        {"empty", "", "the file is empty"},
        {"huge", std::string(recordingsizelimit + 1, 'a'), "larger than 8 MiB"},
        {"zero byte", header + std::string("key w\0\n", 7), "byte 74 is a control character"},
        {"binary",
         "\x7f"
         "ELF\x02\x01",
         "byte 1 is a control character"},
        {"carriage return alone", header + "# a note\r\r\n", "byte 77 is a control character"},
        {"not utf-8", header + "walls \xff\n", "byte 75 is not UTF-8"},
        {"overlong utf-8", header + "key \xc0\xaf 0123456789abcdef\n", "not UTF-8"},
        {"no recording", "hello\n", "line 1: this is no Quorvex recording"},
        {"unknown version", "quorvex recording 2\n", "line 1: version `2` is not one"},
        {"truncated header", "quorvex recording 1\nseed 5\nscreensize 15\n",
         "cut short: it has no level line"},
        {"seed no number", "quorvex recording 1\nseed five\n", "line 2: the seed `five`"},
        {"seed too large", "quorvex recording 1\nseed 18446744073709551616\n", "the seed"},
        {"negative seed", "quorvex recording 1\nseed -1\n", "the seed `-1`"},
        {"key not the game's", header + "key ctrl+w 0123456789abcdef\n",
         "line 7: `ctrl+w` is not a key of the game"},
        {"two letters", header + "key wd 0123456789abcdef\n", "`wd` is not a key"},
        {"key without hash", header + "key w\n", "the key line `w` has no picture's hash"},
        {"hash too short", header + "key w 0123\n", "`0123` is not a picture's hash"},
        {"hash not hex", header + "key w 0123456789abcdeg\n", "is not a picture's hash"},
        {"line too long", header + "# " + std::string(recordinglinelimit, 'x') + "\n",
         "line 7: the line is 200002 bytes long"},
        {"second setting", header + "walls 30\n", "line 7: a second walls line"},
        {"key before settings", "quorvex recording 1\nseed 5\nkey w 0123456789abcdef\n",
         "a key before the screensize line"},
        {"setting after keys",
         "quorvex recording 1\nseed 1\nscreensize 1\nlevel 1\nactors 1\nkey w "
         "0123456789abcdef\nwalls 1\n",
         "a key before the walls line"},
        {"unknown line", header + "colour red\n", "line 7: `colour` is no line"},
        {"edit without hash", header + "edit wq\n", "the edit line `wq` has no picture's hash"},
        {"edit with a bad escape", header + "edit \\x41 0123456789abcdef\n", "the edit `\\x41`"},
        {"change without its place", header + "change w 0123456789abcdef\n",
         "the change `w 0123456789abcdef` does not begin with where it starts"},
        {"change with one number", header + "change 1 w 0123456789abcdef\n", "does not begin"},
        {"change of ten digits", header + "change 1234567890 0 w 0123456789abcdef\n",
         "does not begin"},
        {"change with a sign", header + "change -1 0 w 0123456789abcdef\n", "does not begin"},
        {"change without hash", header + "change 1 0 w\n", "the change line `1 0 w` has no"},
        {"bad escape", "quorvex recording 1\nseed 5\nscreensize \\q\n", "starts no \\xNN"},
        {"escape of a letter", "quorvex recording 1\nseed 5\nscreensize \\x41\n", "starts no"},
        {"escape of half a character", "quorvex recording 1\nseed 5\nscreensize \\xc3\n",
         "starts no"},
        {"escape cut short", "quorvex recording 1\nseed 5\nscreensize \\x4\n", "starts no"},
    };
    for (const Hostile &row : rows) {
        SCOPED_TRACE(row.name);
        std::string error;
        const recording game = readrecording(row.text, error);
        // The message is printed on failure, as find alone would not show what the reader said
        // instead.
        EXPECT_NE(error.find(row.said), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        // A refusal hands back no keys at all, even where the text held a well-formed one before
        // the fault, as in the row with a setting after keys.
        EXPECT_TRUE(game.keys.empty());
    }
}

TEST(Recording, AFileThatCannotBeReadIsRefused) {
    std::string error;
    readrecordingfile("/nonexistent/game.qvx", error);
    EXPECT_EQ(error, "cannot be opened (it is missing, or not to be read)");
    readrecordingfile(std::filesystem::temp_directory_path().string(), error);
    // The same error string is used for both calls, and the exact match shows that the second
    // message replaces the first instead of being added to it.
    EXPECT_EQ(error, "is a folder, not a recording");
}

// Written with recordinglines and read with readrecording, a game must come back field by field.
// The values are the awkward ones: the largest 64-bit seed, settings that are no numbers, spaces
// at both ends, and bytes that a line can't hold as they are.
TEST(Recording, ReadsBackWhatItWrote) {
    recording game;
    game.notes = {"# a note"};
    game.seed = 18446744073709551615ULL;
    game.screensize = "15";
    game.level = "a\\b\tc\x01"; // a backslash and control characters
    game.actors = "  7 ";       // spaces as typed
    game.walls = "z\xc3\xa9ro"; // no number, and not ASCII
    // The first two values are the text and the picture's hash; `true` marks an edit, and the last
    // two are where it starts and how many bytes it cuts. An edit without a place stands for the
    // whole text, so {"", 4, true} empties the field while {"", 6, true, false, 0, 1} takes away
    // only its first byte. The two forms must stay distinct in the file.
    game.keys = {{"w", 1},
                 {" ", 0xffffffffffffffffULL},
                 {"\b", 0},
                 {"\xc3\xa9", 42},
                 {"\\", 7},
                 {"a b\\\x01 ", 3, true},
                 {"", 4, true},
                 {"a b\\\x01 ", 5, true, false, 2, 3},
                 {"", 6, true, false, 0, 1}};
    std::string text;
    // recordinglines gives lines without their endings, which lets the same lines be joined with
    // LF here and with CR LF below.
    for (const std::string &line : recordinglines(game))
        text += line + '\n';
    std::string error;
    const recording read = readrecording(text, error);
    ASSERT_EQ(error, "");
    EXPECT_EQ(read.notes, game.notes);
    EXPECT_EQ(read.seed, game.seed);
    EXPECT_EQ(read.screensize, game.screensize);
    EXPECT_EQ(read.level, game.level);
    EXPECT_EQ(read.actors, game.actors);
    EXPECT_EQ(read.walls, game.walls);
    // The sizes are asserted first, since the loop indexes both lists and would run past the end
    // of a shorter one.
    ASSERT_EQ(read.keys.size(), game.keys.size());
    for (std::size_t i = 0; i < game.keys.size(); ++i) {
        EXPECT_EQ(read.keys[i].key, game.keys[i].key) << i;
        EXPECT_EQ(read.keys[i].picture, game.keys[i].picture) << i;
        EXPECT_EQ(read.keys[i].edit, game.keys[i].edit) << i;
        EXPECT_EQ(read.keys[i].at, game.keys[i].at) << i;
        EXPECT_EQ(read.keys[i].cut, game.keys[i].cut) << i;
    }
    // Lines ending in CR LF, as an editor on Windows saves them, read alike.
    std::string crlf;
    for (const std::string &line : recordinglines(game))
        crlf += line + "\r\n";
    EXPECT_EQ(readrecording(crlf, error).keys.size(), game.keys.size());
    EXPECT_EQ(error, "");
}

struct FieldChange {
    const char *name;
    std::string before, after;
    recordedkey key; // its picture aside
};

// A single printable character added at the end, or one taken from the end, is a plain key; other
// changes become an edit with a place. That place comes from what both texts share at the front
// and at the back: "abcdef" to "abXYZef" shares "ab" and "ef", so XYZ goes in at 2 and 2 bytes are
// cut.
TEST(Recording, AChangeOfTheFieldIsTheKeyThatMadeIt) {
    // Place and cut count bytes, not characters: turning e acute into e grave after an `x` starts
    // at 1 and cuts 2. The hash is 0 because keybetween is given no picture to compare.
    const auto change = [](std::string text, std::size_t at, std::size_t cut) {
        return recordedkey{std::move(text), 0, true, false, at, cut};
    };
    const FieldChange rows[] = {
        {"a letter", "", "w", {"w"}},
        {"a letter after a blocking one", "x", "xw", {"w"}},
        {"space", "x", "x ", {" "}},
        {"backspace", "xw", "x", {"\b"}},
        {"a character of two bytes", "", "\xc3\xa9", {"\xc3\xa9"}},
        {"backspace over two bytes", "x\xc3\xa9", "x", {"\b"}},
        {"two letters at once", "", "ab", change("ab", 0, 0)},
        {"a letter before the others", "a", "wa", change("w", 0, 0)},
        {"delete at the front", "xw", "w", change("", 0, 1)},
        {"a letter in the middle", "abcd", "abxcd", change("x", 2, 0)},
        {"a paste over the middle", "abcdef", "abXYZef", change("XYZ", 2, 2)},
        {"one of two like letters", "aa", "aaa", {"a"}},
        {"a control character", "x", "x\x01", change("\x01", 1, 0)},
        {"a tab", "", "\t", change("\t", 0, 0)},
        // Characters that share their first byte change whole.
        {"e acute to e grave", "x\xc3\xa9y", "x\xc3\xa8y", change("\xc3\xa8", 1, 2)},
        {"emptied", "abc", "", change("", 0, 3)},
    };
    for (const FieldChange &row : rows) {
        SCOPED_TRACE(row.name);
        const recordedkey key = keybetween(row.before, row.after);
        EXPECT_EQ(key.key, row.key.key);
        EXPECT_EQ(key.edit, row.key.edit);
        // A plain key has no place to check, and editedtext is for edits only, so the rest of the
        // loop is left to those.
        if (!key.edit) continue;
        EXPECT_EQ(key.at, row.key.at);
        EXPECT_EQ(key.cut, row.key.cut);
        EXPECT_EQ(editedtext(row.before, key), row.after);
    }
    // An edit that does not fit the field changes nothing; an edit of the
    // whole text leaves its text.
    EXPECT_EQ(editedtext("ab", change("x", 2, 1)), "ab");
    // Place 2 is the end of "ab", where text can still be put in but nothing is left to cut; place
    // 3 lies beyond the end.
    EXPECT_EQ(editedtext("ab", change("x", 3, 0)), "ab");
    // With no place given, the edit replaces the whole text. Place 0 with a cut of 0 would instead
    // put "xy" in front of "ab".
    EXPECT_EQ(editedtext("ab", {"xy", 0, true}), "xy");
}

// The longest lines a player can make (a field of 32,767 characters, the
// most a desktop's field holds, each as long as a line writes one, pasted
// in and replaced again and again) make a recording that stops, whole, once
// it is as long as a reader takes; it reads back and replays.
TEST(Recording, TheMostAPlayerCanTypeIsReadBack) {
    const std::string path =
        (std::filesystem::temp_directory_path() / "quorvex-longest-test.qvx").string();
    // A file left by a run that stopped half way is removed, so that what is read below comes from
    // this run.
    std::remove(path.c_str());
    // An emoji takes four bytes in UTF-8, and a control character is written as a four-byte \xNN,
    // so either text fills about 131,068 bytes of a line. That is within the line limit of 200000,
    // and some 63 such lines fit in 8 MiB.
    std::string emojis, controls;
    for (int i = 0; i < 32'767; ++i)
        emojis += "\xf0\x9f\x98\x80", controls += '\x01';
    {
        TestWindow window;
        ASSERT_TRUE(window.open());
        std::string error;
        ASSERT_TRUE(recordinto(path, error)) << error;
        // The recorder and the random source are told the seed separately. If the two numbers
        // differed, the recording would name a seed that did not make its level.
        recordseed(11);
        window.random.thenrandom(11);
        beginmission(*window.form,
                     {.screensize = "9", .level = "14", .actors = "5", .walls = "15"});
        testdriver().type(window.form->userinput, "w");
        // The two texts take turns so that each step changes the whole field; the same text set
        // twice would leave nothing to record.
        for (int i = 0; i < 100; ++i)
            window.form->userinput.SetText(i % 2 == 0 ? emojis : controls);
        stoprecording();
    }
    std::string error;
    const recording game = readrecordingfile(path, error);
    ASSERT_EQ(error, "");
    EXPECT_GT(game.keys.size(), 50u);
    // The `w` and the hundred texts make 101 changes, so fewer than 101 keys show that the
    // recording stopped at the size limit, and more than 50 that it did not stop early.
    EXPECT_LT(game.keys.size(), 101u);
    TestWindow again;
    again.openhidden();
    again.random.thenrandom(game.seed);
    // checkreplay gives back a value only where the game parts from the recorded pictures, and
    // replayverdict puts that into words for the failure message.
    const auto parting = checkreplay(*again.form, game);
    EXPECT_FALSE(parting) << replayverdict(path, game, parting);
    std::remove(path.c_str());
}

// The live recording of a game played with keys, a blocking letter and
// Backspace among them, replays picture for picture, from its file and
// from its link. Kept in memory too (the browser's page), it is the file's
// text, told a line at a time as the game goes.
TEST(Recording, AGameRecordedAsPlayedReplaysPictureForPicture) {
    const std::string path =
        (std::filesystem::temp_directory_path() / "quorvex-recording-test.qvx").string();
    std::remove(path.c_str());
    std::vector<std::string> told;
    {
        TestWindow window;
        ASSERT_TRUE(window.open());
        std::string error;
        ASSERT_TRUE(recordinto(path, error)) << error;
        // File and memory are recorded to at once, from the same game, so that their texts can be
        // compared at the end.
        recordinmemory([&told](const std::string &text) { told.push_back(text); });
        recordseed(11);
        window.random.thenrandom(11);
        beginmission(*window.form,
                     {.screensize = "9", .level = "14", .actors = "5", .walls = "15"});
        // The `x` is the blocking letter: it and what is typed after it are recorded like any
        // other key, as is the Backspace, so the list below holds nine keys in the order typed.
        testdriver().type(window.form->userinput, "wxd");
        testdriver().key(window.form->userinput, {testkey::backspace});
        testdriver().type(window.form->userinput, "dSSaq");
        stoprecording();
    }
    std::string error;
    const recording game = readrecordingfile(path, error);
    ASSERT_EQ(error, "");
    std::vector<std::string> keys;
    for (const recordedkey &key : game.keys)
        keys.push_back(key.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"w", "x", "d", "\b", "d", "S", "S", "a", "q"}));
    EXPECT_EQ(game.walls, "15");
    // The version, the seed, four settings, nine keys: each line told once.
    ASSERT_EQ(told.size(), 15u);
    // Each telling holds the whole text so far, so it must begin with the one before and add
    // exactly one finished line.
    for (std::size_t i = 1; i < told.size(); ++i) {
        // The smaller of the two sizes is taken because substr throws when its start lies past the
        // end; a text that had shrunk then fails the check below instead of ending the test.
        const std::string line = told[i].substr(std::min(told[i - 1].size(), told[i].size()));
        EXPECT_TRUE(told[i].compare(0, told[i - 1].size(), told[i - 1]) == 0 &&
                    std::count(line.begin(), line.end(), '\n') == 1 && line.back() == '\n')
            << "told " << i << ": " << line;
    }
    // Opened as binary, so that line endings are compared as they were written and not translated
    // on the way in.
    std::ifstream file(path, std::ios::binary);
    const std::string filetext{std::istreambuf_iterator<char>(file), {}};
    EXPECT_EQ(told.back(), filetext);

    TestWindow again;
    again.openhidden();
    again.random.thenrandom(game.seed); // the checks' source takes no seed: it is given here
    const auto parting = checkreplay(*again.form, game);
    EXPECT_FALSE(parting) << replayverdict(path, game, parting);
    std::remove(path.c_str());

    // The link carries only half of each hash, so this replay checks the pictures against those
    // halves, again in a fresh window with the seed set by hand.
    const recording linked = readrecordinglink(recordinglink(game), error);
    ASSERT_EQ(error, "");
    TestWindow third;
    third.openhidden();
    third.random.thenrandom(linked.seed);
    const auto linkparting = checkreplay(*third.form, linked);
    EXPECT_FALSE(linkparting) << replayverdict("its link", linked, linkparting);
}

} // namespace
