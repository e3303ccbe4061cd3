// Start-up: the game and a bare Qt Widgets program, each started as its own
// process, in turns, until its first window has been painted on the
// offscreen screen. Both report the moment of that paint and their own peak
// memory up to it themselves (see firstpaint.cpp): the peak is the child's
// VmHWM, which exec starts afresh. (The ru_maxrss that wait4 gives is no
// use here: a spawned child's count starts from the spawning process's peak,
// so both programs would report the benchmark's own.)
#include "bench/benchrows.h"
#include "bench/table.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <string>

extern char **environ;

namespace {

struct startup {
    bool ok = false;
    double seconds = 0; // from the spawn to the first paint
    double peakkib = 0; // the child's own, at its first paint
};

std::int64_t monotonicns() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t{now.tv_sec} * 1000000000 + now.tv_nsec;
}

// Starts the program, reads the moment of its first paint and its peak
// memory from its output and waits for it to end.
startup launch(const char *program) {
    startup result;
    int out[2];
    if (pipe(out) != 0) return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char *argv[] = {const_cast<char *>(program), nullptr};
    pid_t pid = 0;
    const std::int64_t begin = monotonicns();
    const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    close(out[0]);
    if (spawned != 0) return result;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    char *rest = nullptr;
    const long long painted = std::strtoll(text.c_str(), &rest, 10);
    const long long peak = std::strtoll(rest, nullptr, 10);
    result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && painted > begin && peak > 0;
    result.seconds = static_cast<double>(painted - begin) * 1e-9;
    result.peakkib = static_cast<double>(peak);
    return result;
}

void startuppair(Repetition &repetition) {
    double bare = 0, game = 0, barepeak = 0, gamepeak = 0;
    long turn = 0;
    while (repetition.next()) {
        const bool barefirst = ++turn % 2 == 0;
        const startup first = launch(barefirst ? QUORVEX_BARE_STARTUP : QUORVEX_GAME_STARTUP);
        const startup second = launch(barefirst ? QUORVEX_GAME_STARTUP : QUORVEX_BARE_STARTUP);
        const startup &b = barefirst ? first : second;
        const startup &g = barefirst ? second : first;
        if (!b.ok || !g.ok) {
            repetition.fail("a program did not report its first paint and its peak memory");
            return;
        }
        bare += b.seconds, game += g.seconds;
        barepeak += b.peakkib, gamepeak += g.peakkib;
    }
    repetition.set("paint", game / bare);
    repetition.set("memory", gamepeak / barepeak);
    const double turns = static_cast<double>(std::max(turn, 1L));
    repetition.set("gamemib", gamepeak / turns / 1024);
    repetition.set("baremib", barepeak / turns / 1024);
}

} // namespace

void addstartuprows() {
    const std::string bare = "a bare Qt Widgets program showing a window of the same size with "
                             "one text label (fonts loaded)";
    addrows("startup", startuppair,
            {{"paint", "start-up to the settings window's first paint (offscreen)", bare, 1.1},
             {"memory", "peak memory at the settings window", "the same bare program", 1.05},
             {"gamemib", "the game's own peak (VmHWM), MiB", "—", 0, " MiB"},
             {"baremib", "the bare program's own peak (VmHWM), MiB", "—", 0, " MiB"}},
            55, 2);
}
