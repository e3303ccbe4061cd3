#include "app/goldentext.h"

#include <cstdlib>
#include <fstream>

goldengame readgoldenheader(const std::vector<std::string> &lines, std::string &error) {
    goldengame game;
    bool seeded = false, typed = false;
    for (const std::string &line : lines) {
        if (line.rfind("---", 0) == 0) break;
        game.header.push_back(line);
        if (line.empty() || line[0] == '#') continue;
        const std::size_t space = line.find(' ');
        const std::string name = line.substr(0, space);
        const std::string value = space == std::string::npos ? "" : line.substr(space + 1);
        std::string *field = name == "screensize" ? &game.screensize
                             : name == "level"    ? &game.level
                             : name == "actors"   ? &game.actors
                             : name == "walls"    ? &game.walls
                             : name == "keys"     ? &game.keys
                                                  : nullptr;
        if (field != nullptr) {
            *field = value;
            typed = typed || name == "keys";
        } else if (name == "seed") {
            char *end = nullptr;
            game.seed = std::strtoull(value.c_str(), &end, 10);
            seeded = !value.empty() && *end == '\0';
        } else {
            error = "unknown header line `" + line + "`";
            return game;
        }
    }
    if (!seeded)
        error = "the header has no seed line";
    else if (!typed)
        error = "the header has no keys line";
    return game;
}

std::uint64_t framehash(const std::uint32_t *pixels, std::size_t count) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (std::size_t i = 0; i < count; ++i)
        for (int shift = 0; shift < 32; shift += 8) {
            hash ^= (pixels[i] >> shift) & 0xffu;
            hash *= 0x100000001b3ULL;
        }
    return hash;
}

std::vector<std::string> drawlines(const std::vector<std::int32_t> &bounds) {
    std::vector<std::string> lines;
    std::string line;
    int words = 0;
    for (std::size_t i = 0; i < bounds.size();) {
        std::size_t run = 1;
        while (i + run < bounds.size() && bounds[i + run] == bounds[i])
            ++run;
        if (words == 16) {
            lines.push_back("draws" + line);
            line.clear();
            words = 0;
        }
        line += ' ' + std::to_string(bounds[i]);
        if (run > 1) line += '*' + std::to_string(run);
        ++words;
        i += run;
    }
    if (words > 0) lines.push_back("draws" + line);
    return lines;
}

std::string firstdifference(const std::vector<std::string> &expected,
                            const std::vector<std::string> &actual) {
    const auto shown = [](const std::vector<std::string> &lines, std::size_t i) {
        return i < lines.size() ? '`' + lines[i] + '`' : std::string("the end of the text");
    };
    for (std::size_t i = 0; i < expected.size() || i < actual.size(); ++i)
        if (i >= expected.size() || i >= actual.size() || expected[i] != actual[i])
            return "line " + std::to_string(i + 1) + ": expected " + shown(expected, i) +
                   ", actual " + shown(actual, i);
    return {};
}

std::vector<std::string> readlines(const std::string &path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

void writelines(const std::string &path, const std::vector<std::string> &lines) {
    std::ofstream out(path);
    for (const std::string &line : lines)
        out << line << '\n';
}
