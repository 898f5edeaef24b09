// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/support/FakeClock.h"

#include <QTimer>

namespace testing_support {

void FakeClock::start(ui::TimerCore* timer, int intervalMs, int firstMs) {
    timers_[timer] = {intervalMs, now_ + firstMs, ++serial_};
}
void FakeClock::stop(ui::TimerCore* timer) { timers_.erase(timer); }

void FakeClock::advance(int ms) {
    now_ += ms;
    for (auto& [core, entry] : timers_) {
        if (entry.next > now_) continue;
        while (entry.next <= now_) entry.next += entry.interval;
        // Like a real timer, the period is noticed by the event loop, not by whoever moved the clock; and like a
        // real timer's, it is forgotten if the timer is stopped first.
        QTimer::singleShot(0, core, [this, timer = core, serial = entry.serial] {
            auto it = timers_.find(timer);
            if (it != timers_.end() && it->second.serial == serial) timer->due();
        });
    }
}

} // namespace testing_support
