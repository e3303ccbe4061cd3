// Prints the link of a recording, what follows "quorvex.html#game=", for
// the browser's check of the recordings made on Linux
// (e2e/web/replaylinks.py).
//   recordinglink FILE
#include "app/recordinglink.h"
#include "app/recording.h"

#include <cstdio>

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fputs("usage: recordinglink FILE\n", stderr);
        return 2;
    }
    std::string error;
    const recording game = readrecordingfile(argv[1], error);
    if (!error.empty()) {
        std::fprintf(stderr, "recordinglink: %s: %s\n", argv[1], error.c_str());
        return 2;
    }
    std::printf("%s\n", recordinglink(game).c_str());
    return 0;
}
