// The player's files on Windows: every name goes to the system as UTF-16,
// so a recording named in any script opens whatever the code page.
#include "platform/files.h"
#include "platform/win32/wintext.h"

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>
#include <sys/stat.h>

#include <cerrno>
#include <cwchar>

std::FILE *openfile(const std::string &path, const char *mode) {
    return ::_wfopen(win32::widen(path).c_str(), win32::widen(mode).c_str());
}

std::FILE *createfile(const std::string &path, bool &existed) {
    const int fd =
        ::_wopen(win32::widen(path).c_str(),
                 _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
    existed = fd < 0 && errno == EEXIST;
    if (fd < 0) return nullptr;
    std::FILE *file = ::_fdopen(fd, "wb");
    if (file == nullptr) ::_close(fd);
    return file;
}

namespace {

DWORD attributes(const std::string &path) {
    return ::GetFileAttributesW(win32::widen(path).c_str());
}

} // namespace

bool isfolder(const std::string &path) {
    const DWORD found = attributes(path);
    return found != INVALID_FILE_ATTRIBUTES && (found & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool isfile(const std::string &path) {
    const DWORD found = attributes(path);
    return found != INVALID_FILE_ATTRIBUTES && (found & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool makefolders(const std::string &path) {
    if (path.empty()) return false;
    for (std::size_t at = path.find_first_of("\\/", 1);; at = path.find_first_of("\\/", at + 1)) {
        const std::string part = path.substr(0, at);
        // Not a drive ("C:") on its own.
        if (!part.empty() && part.back() != ':')
            ::CreateDirectoryW(win32::widen(part).c_str(), nullptr);
        if (at == std::string::npos) break;
    }
    return isfolder(path);
}

std::vector<std::string> filesin(const std::string &folder) {
    std::vector<std::string> names;
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW(win32::widen(pathin(folder, "*")).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
            names.push_back(win32::narrow(found.cFileName));
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
    return names;
}

bool removefile(const std::string &path) {
    return ::DeleteFileW(win32::widen(path).c_str()) != 0;
}

long long modifiedtime(const std::string &path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!::GetFileAttributesExW(win32::widen(path).c_str(), GetFileExInfoStandard, &data)) return 0;
    return static_cast<long long>(data.ftLastWriteTime.dwHighDateTime) << 32 |
           data.ftLastWriteTime.dwLowDateTime;
}

std::string statefolder() {
    const wchar_t *local = ::_wgetenv(L"LOCALAPPDATA");
    if (local == nullptr || *local == L'\0') return {};
    return pathin(win32::narrow(local), "Quorvex");
}

namespace {

// A program of the window subsystem starts with no console. Started from
// one, it writes there what it has to say on the command line (--help, a
// refusal, a check's verdict), unless its output goes to a file or a pipe
// already.
void writetoparentconsole() {
    const auto unset = [](DWORD which) {
        const HANDLE handle = ::GetStdHandle(which);
        return handle == nullptr || handle == INVALID_HANDLE_VALUE;
    };
    const bool out = unset(STD_OUTPUT_HANDLE), err = unset(STD_ERROR_HANDLE);
    if ((!out && !err) || !::AttachConsole(ATTACH_PARENT_PROCESS)) return;
    if (out) std::freopen("CONOUT$", "w", stdout);
    if (err) std::freopen("CONOUT$", "w", stderr);
}

} // namespace

std::vector<std::string> programarguments(int argc, char **argv) {
    writetoparentconsole();
    int count = 0;
    wchar_t **wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (wide == nullptr) return {argv, argv + argc};
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i)
        arguments.push_back(win32::narrow(wide[i]));
    ::LocalFree(wide);
    return arguments;
}
