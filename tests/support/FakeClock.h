// SPDX-License-Identifier: GPL-2.0-or-later
// The clock the tests move by hand, installed in place of the real one through ui::setClock.
#pragma once

#include "ui/Clock.h"

#include <map>

namespace testing_support {

// advance() makes every period that falls within it due; the event loop notices them at its next pass, as it does
// the real clock's.
class FakeClock : public ui::Clock {
public:
    void start(ui::TimerCore* timer, int intervalMs, int firstMs) override;
    void stop(ui::TimerCore* timer) override;
    void advance(int ms);
    long long now() const { return now_; } // milliseconds since the clock was made

private:
    struct Entry {
        int interval;
        long long next;
        unsigned serial; // which start of the timer this is
    };
    std::map<ui::TimerCore*, Entry> timers_;
    long long now_ = 0;
    unsigned serial_ = 0;
};

} // namespace testing_support
