// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/support/FakeClock.h"

#include <QTimer>

#include <algorithm>
#include <vector>

namespace testing_support {

void FakeClock::start(ui::TimerCore* timer, int intervalMs, int firstMs) {
    timers_[timer] = {intervalMs, now_ + firstMs, ++serial_};
}
void FakeClock::stop(ui::TimerCore* timer) { timers_.erase(timer); }

void FakeClock::advance(int ms) {
    now_ += ms;
    // Periods that fall due together are noticed in the order a real clock keeps: the earliest first, and of those
    // due at the same time, the timer started first (never in the order of the timers' addresses).
    struct Due {
        long long at;
        unsigned serial;
        ui::TimerCore* timer;
    };
    std::vector<Due> due;
    for (auto& [core, entry] : timers_) {
        if (entry.next > now_) continue;
        due.push_back({entry.next, entry.serial, core});
        while (entry.next <= now_) entry.next += entry.interval;
    }
    std::sort(due.begin(), due.end(),
              [](const Due& a, const Due& b) { return a.at != b.at ? a.at < b.at : a.serial < b.serial; });
    for (const Due& d : due) {
        // Like a real timer, the period is noticed by the event loop, not by whoever moved the clock; and like a
        // real timer's, it is forgotten if the timer is stopped first.
        QTimer::singleShot(0, d.timer, [this, timer = d.timer, serial = d.serial] {
            auto it = timers_.find(timer);
            if (it != timers_.end() && it->second.serial == serial) timer->due();
        });
    }
}

} // namespace testing_support
