// The missions kept for the player: a recording as an editor leaves it is
// still read; the command line's ways to watch, continue and keep nothing;
// the history's names, its bound and its last unfinished mission; a mission
// kept as played, marked over when the player's creature dies, and
// continued into its own file; a recording never written over.
#include "app/history.h"
#include "app/options.h"
#include "app/recorder.h"
#include "app/recording.h"
#include "app/replay.h"
#include "platform/files.h"
#include "platform/random.h"
#include "testsupport/missionstart.h"
#include "testsupport/testdriver.h"
#include "testsupport/testwindow.h"
#include "world/world.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string header = "quorvex recording 1\nseed 5\nscreensize 15\nlevel 22\n"
                           "actors 7\nwalls 20\n";

std::string filetext(const std::string &path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void writefile(const std::string &path, const std::string &text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A folder of the test's own, emptied before and after.
class Folder {
  public:
    explicit Folder(const std::string &name)
        : path_((fs::temp_directory_path() / ("quorvex-" + name)).string()) {
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~Folder() { fs::remove_all(path_); }
    const std::string &path() const { return path_; }
    std::string file(const std::string &name) const { return pathin(path_, name); }

  private:
    std::string path_;
};

struct Edited {
    const char *name;
    std::string text;
    std::string walls; // as read
    std::size_t keys;  // how many
};

TEST(History, ARecordingAsAnEditorLeavesItIsRead) {
    const std::string crlf = "quorvex recording 1\r\nseed 5\r\nscreensize 15\r\nlevel 22\r\n"
                             "actors 7\r\nwalls 20\r\nkey w 0123456789abcdef\r\n";
    const Edited rows[] = {
        {"byte-order mark and CR LF", "\xef\xbb\xbf" + crlf, "20", 1},
        {"no line break at the end", header + "key w 0123456789abcdef", "20", 1},
        {"a short hash at the end, cut short or not", header + "key w 01234567", "20", 1},
        {"spaces after a key and the version",
         "quorvex recording 1 \nseed 5\t\nscreensize 15\nlevel 22\nactors 7\nwalls 20\n"
         "key w 0123456789abcdef  \nedit a b 0123456789abcdef \n",
         "20", 2},
        {"a setting's spaces are its text",
         "quorvex recording 1\nseed 5\nscreensize 15\n"
         "level 22\nactors 7\nwalls 20 \n",
         "20 ", 0},
    };
    for (const Edited &row : rows) {
        SCOPED_TRACE(row.name);
        std::string error;
        const recording game = readrecording(row.text, error);
        EXPECT_EQ(error, "");
        EXPECT_EQ(game.walls, row.walls);
        EXPECT_EQ(game.keys.size(), row.keys);
    }
    std::string error;
    EXPECT_EQ(readrecording(header + "edit a b 0123456789abcdef \n", error).keys.at(0).key, "a b");
    // A mark anywhere but at the start is no text of a recording.
    readrecording("\n\xef\xbb\xbfquorvex recording 1\n", error);
    EXPECT_NE(error.find("line 1: this is no Quorvex recording"), std::string::npos) << error;
}

struct CommandLine {
    const char *name;
    std::vector<std::string> arguments; // after the program's name
    std::string replay, continued, error;
    bool continuing = false, nohistory = false;
};

TEST(History, TheCommandLineWatchesContinuesAndKeepsNothing) {
    const CommandLine rows[] = {
        {"nothing", {}, "", "", ""},
        {"a file alone is watched", {"game.qvx"}, "game.qvx", "", ""},
        {"continue the last", {"--continue"}, "", "", "", true},
        {"continue a file", {"--continue", "game.qvx"}, "", "game.qvx", "", true},
        {"continue before an option", {"--continue", "--no-history"}, "", "", "", true, true},
        {"keep nothing", {"--no-history"}, "", "", "", false, true},
        {"a file among options is no file to watch",
         {"--no-history", "game.qvx"},
         "",
         "",
         "",
         false,
         true},
        {"continue and replay",
         {"--continue", "--replay", "a.qvx"},
         "a.qvx",
         "",
         "--continue and --replay go one at a time",
         true},
    };
    for (const CommandLine &row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<std::string> arguments{"quorvex"};
        arguments.insert(arguments.end(), row.arguments.begin(), row.arguments.end());
        std::string error;
        const options chosen = readoptions(arguments, error);
        EXPECT_EQ(error, row.error);
        if (!error.empty()) continue;
        EXPECT_EQ(chosen.replay, row.replay);
        EXPECT_EQ(chosen.continuing, row.continuing);
        EXPECT_EQ(chosen.continued, row.continued);
        EXPECT_EQ(chosen.nohistory, row.nohistory);
        ASSERT_FALSE(chosen.rest.empty());
        EXPECT_EQ(chosen.rest.back(), nullptr);
    }
}

TEST(History, KeepsTheNewestMissionsAndFindsTheLastUnfinished) {
    Folder folder("history-test");
    std::tm started{};
    started.tm_year = 126, started.tm_mon = 11, started.tm_mday = 18;
    started.tm_hour = 9, started.tm_min = 5, started.tm_sec = 7;
    EXPECT_EQ(missionname(started, 42), "2026-12-18-090507-seed-42.qvx");

    std::string error;
    EXPECT_EQ(lastunfinished(folder.path(), error), "");
    EXPECT_NE(error.find("no unfinished mission is kept in"), std::string::npos) << error;

    // Two missions begun in one second with one seed have two files. Each
    // is dated a second after the one before, as a file system that keeps
    // coarse times (the browser's keeps milliseconds) tells them apart.
    std::vector<std::string> made;
    const auto longago = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (std::size_t i = 0; i < keptmissions + 2; ++i) {
        std::string path;
        std::FILE *file = newmission(folder.path(), i == 0 ? 7 : 6 + i, path, error);
        ASSERT_NE(file, nullptr) << error;
        std::fputs((header + "key w 0123456789abcdef\n").c_str(), file);
        std::fclose(file);
        fs::last_write_time(path, longago + std::chrono::seconds(i));
        made.push_back(path);
    }
    EXPECT_EQ(filesin(folder.path()).size(), keptmissions);
    EXPECT_FALSE(isfile(made[0]));
    EXPECT_FALSE(isfile(made[1]));
    EXPECT_TRUE(isfile(made[2]));
    EXPECT_EQ(lastunfinished(folder.path(), error), made.back());

    // The last mission over, and the one before it no recording: the one
    // before those is the last to continue.
    writefile(made.back(), header + "key w 0123456789abcdef\n" + missionovernote + "\n");
    writefile(made[made.size() - 2], "no recording\n");
    EXPECT_EQ(lastunfinished(folder.path(), error), made[made.size() - 3]);
    EXPECT_TRUE(inhistory(folder.path(), made[5]));
    EXPECT_FALSE(inhistory(folder.path(), "/elsewhere/" + fs::path(made[5]).filename().string()));

    // A folder that cannot be made is said.
    writefile(folder.file("plain"), "");
    std::string path;
    EXPECT_EQ(newmission(folder.file("plain"), 1, path, error), nullptr);
    EXPECT_NE(error.find("cannot be made"), std::string::npos) << error;
}

TEST(History, ARecordingIsNeverWrittenOver) {
    Folder folder("record-test");
    const std::string path = folder.file("theirs.qvx");
    writefile(path, header);
    std::string error;
    EXPECT_FALSE(recordinto(path, error));
    EXPECT_NE(error.find("is there already"), std::string::npos) << error;
    EXPECT_EQ(filetext(path), header);
    stoprecording();
}

std::vector<std::string> keysof(const recording &game) {
    std::vector<std::string> keys;
    for (const recordedkey &key : game.keys)
        keys.push_back(key.key);
    return keys;
}

// A mission kept in the folder as it is played, begun in the test window
// with the draws the check scripts.
void beginkept(TestWindow &window, const Folder &folder) {
    EXPECT_TRUE(window.open());
    keephistory(folder.path());
    recordseed(11);
    window.random.thenrandom(11);
    beginmission(*window.form, {.screensize = "9", .level = "14", .actors = "5", .walls = "15"});
}

recording playkept(const Folder &folder, const std::string &keys, std::string &path) {
    TestWindow window;
    beginkept(window, folder);
    testdriver().type(window.form->userinput, keys);
    stoprecording();
    std::string error;
    path = lastunfinished(folder.path(), error);
    const recording game = readrecordingfile(path, error);
    EXPECT_EQ(error, "");
    return game;
}

TEST(History, AMissionKeptAsPlayedIsContinuedInItsOwnFile) {
    Folder folder("continue-test");
    std::string path;
    const recording kept = playkept(folder, "wd", path);
    EXPECT_EQ(keysof(kept), (std::vector<std::string>{"w", "d"}));

    {
        TestWindow window;
        window.openhidden();
        window.random.thenrandom(kept.seed);
        keephistory(folder.path());
        holdrecording();
        ASSERT_FALSE(checkreplay(*window.form, kept));
        std::string error;
        ASSERT_TRUE(recordcontinued(*window.form, kept, path, error)) << error;
        testdriver().type(window.form->userinput, "s");
        stoprecording();
    }
    EXPECT_EQ(filesin(folder.path()).size(), 1u);
    std::string error;
    const recording continued = readrecordingfile(path, error);
    ASSERT_EQ(error, "");
    EXPECT_EQ(keysof(continued), (std::vector<std::string>{"w", "d", "s"}));
    TestWindow again;
    again.openhidden();
    again.random.thenrandom(continued.seed);
    EXPECT_FALSE(checkreplay(*again.form, continued));

    // A recording the game no longer plays the same is named at its first
    // key that parts, though the quick replay compares only a few.
    recording changed = continued;
    changed.keys[1].picture ^= 1;
    changed.keys[2].picture ^= 1;
    // It plays the recording twice: a source that takes the recording's
    // seed, as the program's does.
    TestWindow third;
    third.openhidden();
    Pcg32 seeded;
    RandomSource *scripted = setrandomsource(&seeded);
    const auto parting = replaytolastkey(*third.form, changed);
    setrandomsource(scripted);
    ASSERT_TRUE(parting);
    EXPECT_EQ(parting->key, 1u);
}

TEST(History, AMissionWhoseCreatureDiedIsOver) {
    Folder folder("over-test");
    TestWindow window;
    beginkept(window, folder);
    testdriver().type(window.form->userinput, "w");
    actors[playeractor].hp = 0;
    testdriver().type(window.form->userinput, "dd");
    stoprecording();
    const std::vector<std::string> names = filesin(folder.path());
    ASSERT_EQ(names.size(), 1u);
    const std::string text = filetext(folder.file(names[0]));
    // Said once, after the key that found the creature dead.
    EXPECT_NE(text.find(std::string("\nkey d ")), std::string::npos);
    EXPECT_EQ(text.find(missionovernote), text.rfind(missionovernote));
    std::string error;
    EXPECT_TRUE(missionover(readrecording(text, error)));
    EXPECT_EQ(lastunfinished(folder.path(), error), "");
}

} // namespace
