/*
 * Keeps recorded missions as files in a folder and holds no list of its own: the ending of a name
 * tells a mission from other files, and modification times give the order. newmission makes the
 * file for a new game and then removes the surplus, while lastunfinished walks the same
 * newest-first list and reads files until one can be continued. An empty folder name stands for
 * keeping nothing.
 */
#include "app/history.h"

#include "platform/files.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

constexpr const char *missionending = ".qvx";

bool ismission(const std::string &name) {
    const std::size_t ending = std::char_traits<char>::length(missionending);
    // The name must be longer than the ending, so a file called just .qvx is no mission; the size
    // test also keeps the subtraction from wrapping below zero.
    return name.size() > ending && name.compare(name.size() - ending, ending, missionending) == 0;
}

// The missions kept in the folder, the one written last first.
std::vector<std::string> missionsbyage(const std::string &folder) {
    struct kept {
        long long written;
        std::string path;
    };
    std::vector<kept> missions;
    for (const std::string &name : filesin(folder))
        if (ismission(name)) {
            const std::string path = pathin(folder, name);
            missions.push_back({modifiedtime(path), path});
        }
    std::sort(missions.begin(), missions.end(), [](const kept &a, const kept &b) {
        // With equal times the greater path comes first. Names begin with the start time in
        // fixed-width fields, so of 115401 and 115402 on one day the later start leads.
        return a.written != b.written ? a.written > b.written : a.path > b.path;
    });
    std::vector<std::string> paths;
    for (kept &mission : missions)
        paths.push_back(std::move(mission.path));
    return paths;
}

} // namespace

bool missionover(const recording &game) {
    return std::find(game.notes.begin(), game.notes.end(), missionovernote) != game.notes.end();
}

std::string historyfolder() {
    const char *off = std::getenv("QUORVEX_NO_HISTORY");
    // Unset, empty and exactly 0 leave the history on; any other value, even 00, turns it off by
    // way of the empty folder name.
    if (off != nullptr && *off != '\0' && std::string(off) != "0") return {};
    return statefolder();
}

std::string missionname(std::tm started, std::uint64_t seed) {
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &started);
    return std::string(stamp) + "-seed-" + std::to_string(seed) + missionending;
}

std::FILE *newmission(const std::string &folder, std::uint64_t seed, std::string &path,
                      std::string &error) {
    if (!makefolders(folder)) {
        error = folder + " cannot be made";
        return nullptr;
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime gives a pointer to shared storage, or null on failure, so the result is copied and
    // a failure leaves the zeroed fields.
    if (const std::tm *made = std::localtime(&now)) local = *made;
    const std::string name = missionname(local, seed);
    std::FILE *file = nullptr;
    // Two missions begun in one second with one seed: the second one's name
    // gets a number.
    for (int tries = 1; file == nullptr && tries <= 100; ++tries) {
        // The 4 is the length of missionending and must change with it: on the second try a name
        // ending in seed-123.qvx becomes one ending in seed-123-2.qvx.
        path = pathin(folder, tries == 1 ? name
                                         : name.substr(0, name.size() - 4) + '-' +
                                               std::to_string(tries) + missionending);
        bool existed = false;
        file = createfile(path, existed);
        // Another number helps only when the name was taken; after any other failure the loop ends
        // at once.
        if (file == nullptr && !existed) break;
    }
    if (file == nullptr) {
        error = folder + " cannot be written";
        return nullptr;
    }
    const std::vector<std::string> missions = missionsbyage(folder);
    // The new file is already in this list, so with 101 missions the one at index 100, the oldest,
    // goes. The path test spares the file just opened even when its time sorts it among the old
    // ones, as after a clock set back.
    for (std::size_t i = keptmissions; i < missions.size(); ++i)
        if (missions[i] != path) removefile(missions[i]);
    return file;
}

std::string lastunfinished(const std::string &folder, std::string &error) {
    error.clear();
    if (folder.empty()) {
        error = "no missions are kept (QUORVEX_NO_HISTORY is set, or there is no folder for them)";
        return {};
    }
    for (const std::string &path : missionsbyage(folder)) {
        // Read errors go into a string of their own, so an unreadable file is passed over and does
        // not become the caller's error.
        std::string unreadable;
        const recording game = readrecordingfile(path, unreadable);
        if (unreadable.empty() && !missionover(game)) return path;
    }
    error = "no unfinished mission is kept in " + folder;
    return {};
}

bool inhistory(const std::string &folder, const std::string &path) {
    const std::size_t slash = path.find_last_of("/\\");
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // The path is rebuilt and compared as text, so another spelling of the same file counts as
    // outside the folder; recordcontinued then calls for a new file instead of appending to this
    // one.
    return !folder.empty() && ismission(name) && pathin(folder, name) == path;
}
