// Rewrites the golden games in tests/golden from the game as it now plays,
// after a deliberate change of play. It compares nothing and passes nothing:
// it writes each file's header followed by the transcript of its game, then
// says what it wrote. Look at the difference (git diff) before keeping it.
//
//   goldenrewrite [NAME ...]     (default: every file in tests/golden)
#include "app/goldenplay.h"
#include "app/goldentext.h"
#include "testsupport/testdriver.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char **argv) {
    const auto desktop = opendesktop(argc, argv);
    const std::string directory = QUORVEX_GOLDEN_DIR;
    std::vector<std::string> names(argv + 1, argv + argc);
    if (names.empty()) names = goldengames(directory);
    int broken = 0;
    for (const std::string &name : names) {
        const std::string path = directory + "/" + name + ".txt";
        std::string error;
        const recording game = readgoldenheader(readlines(path), error);
        if (!error.empty()) {
            std::fprintf(stderr, "%s: %s; left as it was\n", path.c_str(), error.c_str());
            ++broken;
            continue;
        }
        const std::vector<std::string> played = playgolden(game);
        writelines(path, played);
        std::printf("wrote %s (%zu lines)\n", path.c_str(), played.size());
    }
    std::printf("golden games written: %zu of %zu; nothing compared\n", names.size() - broken,
                names.size());
    return broken == 0 ? 0 : 1;
}
