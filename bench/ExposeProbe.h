// SPDX-License-Identifier: GPL-2.0-or-later
// Start-up probe for the benchmark programs: at the first exposure of any window it lets the window paint its first
// frame, then prints one line "expose_ms=<ms since process start> maxrss_kb=<peak resident set>" and ends the
// process with status 0.
//
// The start is the CLOCK_MONOTONIC time that bench_run takes just before it forks the program (environment variable
// BENCH_START_NS). Started any other way, the probe falls back on the kernel's start time of the process, which is
// counted in clock ticks (10 ms).
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace bench {

inline double nowMs(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// Milliseconds since the process started.
inline double sinceStartMs() {
    if (const char* start = std::getenv("BENCH_START_NS"))
        return nowMs(CLOCK_MONOTONIC) - std::strtoull(start, nullptr, 10) / 1e6;
    // Field 22 of /proc/self/stat, after the command name in parentheses (which may hold blanks).
    std::ifstream statFile("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(statFile)), std::istreambuf_iterator<char>());
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos) return -1;
    unsigned long long ticks = 0;
    int field = 2;
    for (std::size_t at = close + 1; at < stat.size() && field < 22; ++at)
        if (stat[at] == ' ' && ++field == 22) ticks = std::strtoull(stat.c_str() + at + 1, nullptr, 10);
    return nowMs(CLOCK_BOOTTIME) - ticks * 1e3 / sysconf(_SC_CLK_TCK);
}

class ExposeProbe : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Expose) return false;
        auto* window = qobject_cast<QWindow*>(watched);
        if (!window || !window->isExposed()) return false;
        QCoreApplication::instance()->removeEventFilter(this);
        watched->event(event); // the first frame is part of the start-up
        const double ms = sinceStartMs();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("expose_ms=%.2f maxrss_kb=%ld\n", ms, usage.ru_maxrss);
        std::fflush(stdout);
        std::_Exit(0); // what follows (event loop, tear-down) is not measured
    }
};

// Installs the probe on the application; call right after constructing it.
inline void installExposeProbe() {
    static ExposeProbe probe;
    QCoreApplication::instance()->installEventFilter(&probe);
}

} // namespace bench
