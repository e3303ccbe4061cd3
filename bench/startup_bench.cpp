// Start-up: the game and a bare Qt Widgets program, each started as its own
// process, in turns, until its first window has been painted on the
// offscreen screen. Both report the moment of that paint themselves (see
// firstpaint.cpp); the peak memory is the kernel's count for the finished
// process.
#include "bench/benchrows.h"
#include "bench/table.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <string>

extern char **environ;

namespace {

struct startup {
    bool ok = false;
    double seconds = 0; // from the spawn to the first paint
    double peakkib = 0;
};

std::int64_t monotonicns() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t{now.tv_sec} * 1000000000 + now.tv_nsec;
}

// Starts the program, reads the moment of its first paint from its output
// and waits for it to end.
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
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    const long long painted = std::strtoll(text.c_str(), nullptr, 10);
    result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && painted > begin;
    result.seconds = static_cast<double>(painted - begin) * 1e-9;
    result.peakkib = static_cast<double>(usage.ru_maxrss);
    return result;
}

void startuppair(benchmark::State &state) {
    double bare = 0, game = 0, barepeak = 0, gamepeak = 0;
    long turn = 0;
    for (auto _ : state) {
        const bool barefirst = ++turn % 2 == 0;
        const startup first = launch(barefirst ? QUORVEX_BARE_STARTUP : QUORVEX_GAME_STARTUP);
        const startup second = launch(barefirst ? QUORVEX_GAME_STARTUP : QUORVEX_BARE_STARTUP);
        const startup &b = barefirst ? first : second;
        const startup &g = barefirst ? second : first;
        if (!b.ok || !g.ok) {
            state.SkipWithError("a program did not report its first paint");
            return;
        }
        bare += b.seconds, game += g.seconds;
        barepeak += b.peakkib, gamepeak += g.peakkib;
    }
    state.counters["paint"] = game / bare;
    state.counters["memory"] = gamepeak / barepeak;
}

} // namespace

void addstartuprows() {
    const std::string bare = "a bare Qt Widgets program showing a window of the same size with "
                             "one text label (fonts loaded)";
    addrows("startup", startuppair,
            {{"paint", "start-up to the settings window's first paint (offscreen)", bare, 1.1},
             {"memory", "peak memory at the settings window", "the same bare program", 1.05}},
            55, 2);
}
