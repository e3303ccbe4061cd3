// The player's files on Linux and in the browser: names are bytes, UTF-8
// as the game writes them.
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

std::FILE *openfile(const std::string &path, const char *mode) {
    return std::fopen(path.c_str(), mode);
}

std::FILE *createfile(const std::string &path, bool &existed) {
    // O_EXCL makes the check and the creation one step, so a file made by another program in
    // between is never overwritten.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    // errno is read before any other call can change it.
    existed = fd < 0 && errno == EEXIST;
    if (fd < 0) return nullptr;
    std::FILE *file = ::fdopen(fd, "wb");
    // Until fdopen succeeds the descriptor is still ours to close; afterwards fclose closes it
    // too.
    if (file == nullptr) ::close(fd);
    return file;
}

bool isfolder(const std::string &path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool isfile(const std::string &path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool makefolders(const std::string &path) {
    if (path.empty()) return false;
    // Starts at 1 so that a leading '/' is no part by itself: "/a/b" tries "/a", then "/a/b". What
    // mkdir returns is ignored, since it also fails for a folder already there; the final isfolder
    // decides.
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        // A part ending in '/' comes from a doubled slash or a trailing one and names the folder
        // just tried.
        if (!part.empty() && part.back() != '/') ::mkdir(part.c_str(), 0700);
        if (slash == std::string::npos) break;
    }
    return isfolder(path);
}

std::vector<std::string> filesin(const std::string &folder) {
    std::vector<std::string> names;
    DIR *listing = ::opendir(folder.c_str());
    if (listing == nullptr) return names;
    while (const dirent *entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        // d_name is a bare name, so it is joined to the folder before stat looks at it; a link to
        // a plain file counts as one.
        if (name != "." && name != ".." && isfile(pathin(folder, name))) names.push_back(name);
    }
    ::closedir(listing);
    return names;
}

bool removefile(const std::string &path) {
    return ::unlink(path.c_str()) == 0;
}

long long modifiedtime(const std::string &path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return 0;
    return static_cast<long long>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
}

std::string statefolder() {
#ifdef __EMSCRIPTEN__
    return {};
#else
    // A relative XDG_STATE_HOME is to be ignored, as an unset one.
    const char *state = std::getenv("XDG_STATE_HOME");
    if (state != nullptr && state[0] == '/') return pathin(state, "quorvex");
    const char *home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/') return {};
    return pathin(home, ".local/state/quorvex");
#endif
}

std::vector<std::string> programarguments(int argc, char **argv) {
    // The range stops before the null pointer that ends argv.
    return {argv, argv + argc};
}
