/*
 * Moves golden games between files, the game's recording reader and the comparison. A file is read
 * as lines without their breaks; the same lines feed the header reader and serve as the expected
 * side of the comparison. Writing puts the breaks back.
 */
#include "app/goldentext.h"

#include <fstream>

recording readgoldenheader(const std::vector<std::string> &lines, std::string &error) {
    std::string text;
    for (const std::string &line : lines)
        text += line + '\n';
    return readrecording(text, error);
}

// For example {5, 5, 5, 3} gives the one line "draws 5*3 3": a run counts as one word however long
// it is.
std::vector<std::string> drawlines(const std::vector<std::int32_t> &bounds) {
    std::vector<std::string> lines;
    std::string line;
    int words = 0;
    for (std::size_t i = 0; i < bounds.size();) {
        std::size_t run = 1;
        while (i + run < bounds.size() && bounds[i + run] == bounds[i])
            ++run;
        // A full line is flushed only when another word follows, so exactly 16 words leave no
        // empty line behind.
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
    // Runs to the longer text, so a missing or extra line counts as a difference too.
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
    // Opening empties the file, so its header must have been read before.
    std::ofstream out(path);
    for (const std::string &line : lines)
        out << line << '\n';
}
