// SPDX-License-Identifier: GPL-2.0-or-later
// bench_run <program> [arguments...]: runs the program with BENCH_START_NS set to the CLOCK_MONOTONIC time taken
// just before the fork, so that the program can tell how long ago its process started; returns its exit status.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_run <program> [arguments...]\n");
        return 2;
    }
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    const std::string start = std::to_string(static_cast<unsigned long long>(ts.tv_sec) * 1000000000ull +
                                             static_cast<unsigned long long>(ts.tv_nsec));
    const pid_t child = fork();
    if (child < 0) {
        std::perror("bench_run: fork");
        return 2;
    }
    if (child == 0) {
        setenv("BENCH_START_NS", start.c_str(), 1);
        execv(argv[1], argv + 1);
        std::perror("bench_run: exec");
        _exit(127);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return 2;
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    return 128 + WTERMSIG(status);
}
