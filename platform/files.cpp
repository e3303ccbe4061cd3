/*
 * Joins a folder and a name without doubling a separator; an empty folder gives the bare name.
 */
#include "platform/files.h"

std::string pathin(const std::string &folder, const std::string &name) {
#ifdef _WIN32
    constexpr char separator = '\\';
#else
    constexpr char separator = '/';
#endif
    if (folder.empty() || folder.back() == '/' || folder.back() == separator) return folder + name;
    return folder + separator + name;
}
